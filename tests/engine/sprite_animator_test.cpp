// Frame animations led by boolean parameters: the first state whose conditions hold is shown,
// from its first frame when the state changes, at its frame rate.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimState.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

eng::SpriteRef sprite(const std::string& name) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    return s;
}

}  // namespace

class SpriteAnimatorTest : public EngineFixture {};

TEST_F(SpriteAnimatorTest, TheFirstStateWhoseConditionsHoldIsShownAtItsFrameRate) {
    eng::GameObject& o = eng::createObject("Hero");
    auto& r = o.addComponent<eng::SpriteRenderer>();
    auto& air = o.addComponent<eng::SpriteAnimState>();
    air.stateName = "Air";
    air.when = {"Air"};
    air.frames = {sprite("air")};
    auto& walk = o.addComponent<eng::SpriteAnimState>();
    walk.stateName = "Walk";
    walk.when = {"Move", "!Air"};
    walk.frames = {sprite("walk0"), sprite("walk1"), sprite("walk2")};
    walk.framesPerSecond = 10;
    auto& idle = o.addComponent<eng::SpriteAnimState>();
    idle.stateName = "Idle";
    idle.frames = {sprite("idle")};
    auto& anim = o.addComponent<eng::SpriteAnimator>();

    frames(1);
    EXPECT_EQ(anim.currentState(), "Idle");
    EXPECT_EQ(r.sprite->name, "idle");
    anim.setBool("Move", true);
    frames(1);
    EXPECT_EQ(r.sprite->name, "walk0");
    frames(6);  // 0.1 s
    EXPECT_EQ(r.sprite->name, "walk1");
    frames(12);  // 0.3 s: round to the first frame again
    EXPECT_EQ(r.sprite->name, "walk0");
    anim.setBool("Air", true);  // listed first: wins over walking
    frames(1);
    EXPECT_EQ(anim.currentState(), "Air");
    anim.setBool("Air", false);
    frames(1);
    EXPECT_EQ(r.sprite->name, "walk0");  // a state entered again starts from its first frame
    EXPECT_TRUE(anim.getBool("Move"));
    EXPECT_FALSE(anim.getBool("Never"));
}

// The sword game on screen: a stage in play, the dragon's end sequence with its fire, and the
// result popup, each drawn into a 1280x720 window and read back. TRAILBLADE_TEST_SHOTS=DIR
// keeps each picture as a PNG for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "../sword/SwordCourseFixture.h"
#include "../sword/SwordRunBot.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "scenes/SwordStripLayout.h"
#include "engine/render/GlRenderer.h"
#include "engine/window/Window.h"
#include "screen/ScreenDevices.h"

namespace {

class SwordScreen : public ScreenFixture<SwordCourseFixture> {
protected:
    // Game time passing undrawn, which a software renderer makes slow.
    void runUndrawn(double seconds) {
        engine->setRenderer(nullptr);
        runFor(seconds);
        engine->setRenderer(screen_.renderer.get());
    }

    eng::PixelImage draw(const std::string& name) {
        engine->frame(kFrame);
        eng::PixelImage img = screen_.window->readPixels();
        screen_.shoot("sword." + name);
        return img;
    }

    // Where a world point lands on the window, top-left origin.
    eng::Vec2 onScreen(eng::Vec3 world) {
        const eng::Camera* cam = engine->world().findObjectOfType<eng::Camera>();
        const eng::Vec3 c = cam->transform().position();
        const eng::Vec2 size = screen_.window->drawableSize();
        const float perUnit = size.y / (2 * cam->orthographicSize);
        return {size.x / 2 + (world.x - c.x) * perUnit, size.y / 2 - (world.y - c.y) * perUnit};
    }

    // Many colours, and none covering nearly everything.
    static void expectAPicture(const eng::PixelImage& img) {
        std::map<unsigned, int> counts;
        for (std::size_t i = 0; i < img.rgba.size(); i += 4 * 7)
            ++counts[unsigned(img.rgba[i]) << 16 | unsigned(img.rgba[i + 1]) << 8 | img.rgba[i + 2]];
        int most = 0;
        for (const auto& [colour, n] : counts) most = std::max(most, n);
        EXPECT_LT(most, int(img.rgba.size() / (4 * 7)) * 60 / 100);
        EXPECT_GT(counts.size(), 200u);
    }
};

TEST_F(SwordScreen, AStageInPlayAndTheDragonsFire) {
    openGame(1);
    startPlaying();
    // A few seconds of the bot's play: the character up on the first step.
    SwordCoursePolicy policy;
    policy.restart(engine->time().time(), {playerAt().x, playerAt().y});
    for (int i = 0; i < 240; ++i) {
        const SwordControls c = policy.decide(engine->time().time(), {playerAt().x, playerAt().y});
        controller().control->MoveRight_Pressed(c.moveRight);
        controller().control->MoveLeft_Pressed(c.moveLeft);
        controller().control->SwordLeft_Pressed(c.swordLeft);
        controller().control->SwordRight_Pressed(c.swordRight);
        frames(1);
    }
    controller().control->ResetControls();
    expectAPicture(draw("play"));

    // The end of the first stage: the fire fills the ground before the dragon.
    touchGoal();
    runFor(2.0);
    ASSERT_TRUE(shown(dragon().dragon_Fire.get()));
    const eng::PixelImage fire = draw("fire");
    expectAPicture(fire);
    const eng::Vec2 flame = onScreen(dragon().dragon_Fire->transform().position());
    ASSERT_GT(flame.x, 0);
    ASSERT_LT(flame.x, float(fire.width));
    const eng::Color c = fire.at(int(flame.x), int(flame.y));
    EXPECT_GT(c.r, 0.8f) << "the flame's heart is bright";
    EXPECT_GT(c.g, 0.5f);
}

TEST_F(SwordScreen, TheResultPopupOverTheDragonsRoom) {
    openGame(5);
    for (int i = 1; i < 5; ++i) sword().Grow();
    stages().Set_Stage(5);  // the form number follows
    startPlaying();
    touchGoal();
    ASSERT_GT(secondsUntil([&] { return resultShown(); }), 0);
    runFor(1.0);
    expectAPicture(draw("result"));
}

}  // namespace

namespace {

// Every stage as the player meets it, with the character in its deepest pit, and the last
// verdict with the longest blade from afar: the character, the dragon and its whole line.
TEST_F(SwordScreen, EachStageFromItsDeepestPitAndTheLastVerdict) {
    openGame(5);
    engine->setRenderer(nullptr);
    startPlaying();
    engine->setRenderer(screen_.renderer.get());
    const scenes::SwordStripLayout strip = scenes::loadSwordStrip(engine->resources(), engine->log());
    for (std::size_t i = 0; i < strip.blocks.size(); ++i) {
        const scenes::SwordGround* deepest = nullptr;
        for (const scenes::SwordGround& g : strip.blocks[i].ground)
            if (g.top0 == g.top1 && g.x1 - g.x0 >= 1 && (!deepest || g.top0 < deepest->top0)) deepest = &g;
        ASSERT_TRUE(deepest);
        putPlayer({strip.blockWidth * static_cast<float>(i) + 0.5f * (deepest->x0 + deepest->x1), deepest->top0 + 0.6f, 0});
        runUndrawn(2.0);
        const eng::PixelImage img = draw("stage" + std::to_string(i + 1));
        const eng::Vec2 feet = onScreen(playerAt() - eng::Vec3(0, 0.5f, 0));
        EXPECT_LT(feet.y, float(img.height) * (1 - 185.0f / 720.0f)) << strip.blocks[i].name << ": above the control row";
    }
    for (int i = 1; i < 5; ++i) sword().Grow();
    const R57::SwordTrigger& goal = trigger(0);
    const float reach = sword().sword_End->transform().position().y - playerAt().y;
    const float left = goal.transform().position().x - 0.5f * goal.gameObject().getComponent<eng::BoxCollider2D>()->size().x;
    putPlayer({left - reach, 0.6f, 0});
    runUndrawn(0.5);
    trigger(0).onTriggerEnter2D(*controller().player->gameObject().getComponent<eng::Collider2D>());
    runUndrawn(1.2);
    const eng::PixelImage verdict = draw("verdict");
    expectAPicture(verdict);
    for (const eng::Vec3 p : {playerAt(), dragon().transform().position(), dragon().dialog->transform().position()}) {
        const eng::Vec2 s = onScreen(p);
        EXPECT_GT(s.x, 0);
        EXPECT_LT(s.x, float(verdict.width));
        EXPECT_GT(s.y, 0);
        EXPECT_LT(s.y, float(verdict.height));
    }
}

}  // namespace

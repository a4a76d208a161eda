// What the camera shows in play: the character whole and clear of the control row at the bottom
// of every pit, and the character with the dragon and its line once the verdict has begun.
#include <gtest/gtest.h>

#include <string>

#include "SwordCourseFixture.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "scenes/SwordStripLayout.h"
#include "sword/CameraFraming.h"

namespace {

using eng::Vec3;

class SwordFraming : public SwordCourseFixture {
protected:
    // The view of a 16:9 screen, in world units.
    struct View {
        float left, right, bottom, top;
    };
    View view() {
        const eng::Camera& cam = *engine->world().findObjectOfType<eng::Camera>();
        const Vec3 c = cam.transform().position();
        const float half = cam.orthographicSize, halfWidth = half * 16.0f / 9.0f;
        return {c.x - halfWidth, c.x + halfWidth, c.y - half, c.y + half};
    }
    // The control row (pads 185 of 720 pixels high) and the top bar (108 of 720).
    float controlRowTop() { return view().bottom + (view().top - view().bottom) * 185.0f / 720.0f; }
    float topBarBottom() { return view().top - (view().top - view().bottom) * 108.0f / 720.0f; }
};

TEST_F(SwordFraming, AtTheBottomOfEveryPitTheCharacterStandsWholeAboveTheControlRow) {
    openGame(5);
    startPlaying();
    const scenes::SwordStripLayout strip = scenes::loadSwordStrip(engine->resources(), engine->log());
    ASSERT_EQ(strip.blocks.size(), 5u);
    for (std::size_t i = 0; i < strip.blocks.size(); ++i) {
        const scenes::SwordGround* deepest = nullptr;
        for (const scenes::SwordGround& g : strip.blocks[i].ground)
            if (g.top0 == g.top1 && g.x1 - g.x0 >= 1 && (!deepest || g.top0 < deepest->top0)) deepest = &g;
        ASSERT_TRUE(deepest);
        const float x = strip.blockWidth * static_cast<float>(i) + 0.5f * (deepest->x0 + deepest->x1);
        putPlayer({x, deepest->top0 + 0.6f, 0});
        runFor(2.0);
        const std::string where = strip.blocks[i].name + " at y " + std::to_string(deepest->top0);
        EXPECT_GT(playerAt().y - 0.5f, controlRowTop()) << where << ": the feet above the control row";
        EXPECT_LT(playerAt().y + 0.5f, topBarBottom()) << where;
        EXPECT_GT(playerAt().x, view().left + 1) << where;
        EXPECT_LT(playerAt().x, view().right - 1) << where;
    }
}

TEST_F(SwordFraming, TheVerdictShowsTheCharacterFromAfarWithTheDragonAndItsLine) {
    openGame(5);
    for (int i = 1; i < 5; ++i) sword().Grow();
    startPlaying();
    // The longest blade reaches the goal from about five units before it.
    const R57::SwordTrigger& goal = trigger(0);
    const eng::BoxCollider2D& area = *goal.gameObject().getComponent<eng::BoxCollider2D>();
    const float reach = sword().sword_End->transform().position().y - controller().player->transform().position().y;
    putPlayer({goal.transform().position().x - 0.5f * area.size().x - reach, 0.6f, 0});
    runFor(0.5);
    trigger(0).onTriggerEnter2D(*controller().player->gameObject().getComponent<eng::Collider2D>());
    runFor(2.0);
    ASSERT_TRUE(shown(dragon().dragon_Dialog.get()));
    const View v = view();
    const Vec3 hero = playerAt(), line = dragon().dialog->transform().position();
    const eng::Vec3 dragonAt = dragon().transform().position();
    EXPECT_GT(hero.x - 0.5f, v.left);
    EXPECT_GT(hero.y - 0.5f, v.bottom);
    EXPECT_LT(dragonAt.x + 1.5f, v.right) << "the dragon's head and body";
    EXPECT_LT(line.y + 0.8f, topBarBottom()) << "the line clear of the top bar";
    EXPECT_GT(line.x - 2.0f, v.left);
    EXPECT_LT(line.x + 2.0f, v.right);
    // After a new game the camera follows the character again.
    click("NewGame");
    runFor(1.0);
    click("Start");
    runFor(3.0);
    EXPECT_NEAR(view().left + 0.5f * (view().right - view().left), playerAt().x + 2, 1.0f);
}

}  // namespace

// The developer's cheat panel: absent from a player's run; in a developer run one button,
// "传送终点", that puts the character above the dragon at once, whatever the game is doing.
#include <gtest/gtest.h>

#include "SwordCourseFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sword/CheatMgr.h"

namespace {

using eng::Vec3;

class SwordCheats : public SwordCourseFixture {
protected:
    eng::GameObject* find(const std::string& name) {
        for (eng::GameObject* o : engine->world().objects())
            if (o->name() == name) return o;
        return nullptr;
    }
    eng::Button& cheatButton() {
        eng::GameObject* panel = find("Cheats");
        EXPECT_TRUE(panel);
        EXPECT_EQ(panel->transform().children().size(), 1u) << "one entry, one button";
        return *panel->transform().children().at(0)->gameObject().getComponent<eng::Button>();
    }
};

TEST_F(SwordCheats, APlayersRunHasNoPanelAndNoToggle) {
    openGame();
    EXPECT_FALSE(engine->world().findObjectOfType<R57::CheatMgr>(true));
    EXPECT_FALSE(find("CheatToggle"));
    EXPECT_FALSE(find("Cheats"));
}

TEST_F(SwordCheats, TheOneButtonPutsTheCharacterAboveTheDragonInAnyState) {
    freshEngine({.developer = true});
    openGame(2);
    eng::GameObject* panel = find("Cheats");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf()) << "the panel opens with its toggle";
    find("CheatToggle")->getComponent<eng::Button>()->click();
    EXPECT_TRUE(panel->activeSelf());
    eng::Button& teleport = cheatButton();
    EXPECT_EQ(teleport.gameObject().name(), "传送终点");
    EXPECT_EQ(teleport.gameObject().getComponentInChildren<eng::Text>()->text, "传送终点");

    // In the menu, before any play: at once, no fade, control untouched.
    ASSERT_TRUE(teleport.click());
    expectNear(playerAt(), aboveDragon(), "in the menu");
    EXPECT_FALSE(controller().getUseControl());

    // In play, with a checkpoint touched: the checkpoint stays.
    startPlaying();
    R57::CheckPointItem* second = stages().checkPoints.at(1).get();
    controller().SetCheckPoint(second);
    ASSERT_TRUE(teleport.click());
    expectNear(playerAt(), aboveDragon(), "in play");
    EXPECT_TRUE(controller().getUseControl());
    EXPECT_EQ(controller().checkPoint_Curr.get(), second);

    // During an end sequence, which refuses the player's own returns and transfers.
    touchGoal();
    runFor(1.0);
    putPlayer({5, 1, 0});
    ASSERT_TRUE(teleport.click());
    expectNear(playerAt(), aboveDragon(), "during an end sequence");

    find("CheatToggle")->getComponent<eng::Button>()->click();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace

// The level's dialogs as a player meets them: a failed level puts the driving controls away and
// says why it ended, and a respawn brings them back; nothing opens over the tutorial, which
// both modes let the player skip.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Text.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "shared/LocalizationManager.h"
#include "JeepSceneFixture.h"

namespace {

class JeepDialogs : public JeepSceneFixture {
protected:
    // A key missing from the text resource yields a text that names the key, so the comparison
    // below fails with a readable cause and a blank label cannot match it.
    std::string textOf(const std::string& key) {
        return LocalizationManager::GetInstance().GetValue(key).value_or("(no " + key + ")");
    }
    // Returns a reference so a test can write the remaining time directly. The controller is
    // looked up on each call, and a mode other than 1 is taken as mode 2.
    float& clock(int mode) {
        return mode == 1 ? first<N904::KVRT_GameplayJeep1>().currentLevelTime : first<N904::KVRT_GameplayJeep2>().currentLevelTime;
    }
};

TEST_F(JeepDialogs, AFailedLevelSaysWhyAndPutsTheControlsAwayUntilTheRespawn) {
    struct Case {
        int mode;
        bool inWater;
        const char* reason;
    };
    for (const Case c : {Case{1, false, "level.failed.time"}, Case{2, false, "level.failed.time"},
                         Case{1, true, "level.failed.water"}, Case{2, true, "level.failed.water"}}) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + " " + c.reason);
        // Stored levels count from 0 and scene objects from 1, so index 4 is the level under
        // Levels/Level5, the one whose pond is used below.
        drive(c.mode, 4);
        ASSERT_TRUE(shown("Canvas/GamePlayControls"));
        if (c.inWater) {
            // The vehicle is set one unit above the pond with its motion cleared, so speed left
            // from before cannot carry it past the water.
            vehicle().transform().setPosition(at("Levels/Level5/Water/Pond1").transform().position() + eng::Vec3{0, 1, 0});
            vehicle().getComponent<eng::Rigidbody>()->setVelocity(eng::Vec3::zero());
        } else {
            // The clock has to drop below zero to fail the level, so a sliver of time is left for
            // the next frames to use up.
            clock(c.mode) = 0.01f;
        }
        frames(3);
        ASSERT_TRUE(shown("Canvas/LevelFailPanel"));
        EXPECT_FALSE(shown("Canvas/GamePlayControls"));
        EXPECT_EQ(at("Canvas/LevelFailPanel/Message").getComponent<eng::Text>()->text, textOf(c.reason));

        click("Canvas/LevelFailPanel/RespawnOffer/RespawnButton");
        frames(1);
        EXPECT_FALSE(shown("Canvas/LevelFailPanel"));
        EXPECT_TRUE(shown("Canvas/GamePlayControls"));
    }
}

TEST_F(JeepDialogs, TheTutorialTakesNoPauseOverItAndEitherModeSkipsIt) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        openGameplay(mode, 0);
        ASSERT_TRUE(shown("Canvas/TutorialDialogue"));
        // The buttons exist under the tutorial but must refuse: click() returns false when a
        // button does not take the click.
        for (const char* hud : {"Canvas/HUD/PauseButton", "Canvas/HUD/GetTimeButton", "Canvas/HUD/SkipButton"})
            EXPECT_FALSE(at(hud).getComponent<eng::Button>()->click()) << hud;
        EXPECT_FALSE(shown("Canvas/PauseDialogue"));

        // Mode two has no SkipButton in its tutorial, so its way out is the FastForwardButton.
        click(mode == 1 ? "Canvas/TutorialDialogue/SkipButton" : "Canvas/TutorialDialogue/FastForwardButton");
        frames(1);
        EXPECT_FALSE(shown("Canvas/TutorialDialogue"));
        EXPECT_TRUE(shown("Canvas/ObjectiveDialogue"));
        EXPECT_EQ(timeScale(), 1.0f);
        // The tutorial hands over to the objective dialog, which is closed before the pause is
        // tried.
        click("Canvas/ObjectiveDialogue/OkButton");
        frames(1);
        click("Canvas/HUD/PauseButton");
        EXPECT_TRUE(shown("Canvas/PauseDialogue")) << "once the tutorial is gone the pause works";
    }
}

}  // namespace

/*
 * Plays through the two kinds of video unlock: numbered trials gated by the UnlockLevel
 * preference, and lock overlays whose flag is stored under scene name plus object name. The tests
 * press buttons by hierarchy path, then act as the host by sending RewardSuccess to the RewardNode
 * object. Results are read from preferences, object visibility and the calls recorded by the
 * scripted host. Clicking only asks for a video; the stored level or flag changes when the success
 * message arrives.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/LevelSelectBtn.h"
#include "rewards/RewardController.h"
#include "rewards/RewardLock.h"
#include "shared/Constant.h"
#include "shared/EventManager.h"
#include "shared/LocalizationManager.h"
#include "shared/MyScript.h"
#include "support/EngineFixture.h"

namespace {

class LevelUnlockTest : public EngineFixture {
protected:
    // A device whose host answers whether rewarded offers are on; the game opened on `scene`.
    void boot(const std::string& scene, bool offers = true, const std::string& language = "zh") {
        freshEngine({.testMode = false});
        engine->app().setPlatform(eng::Platform::Android);
        auto scripted = std::make_unique<eng::ScriptedHost>();
        // Taken before the move below, which hands ownership to the engine. The pointer is only
        // good while that engine keeps the host, so each boot sets it again.
        host = scripted.get();
        host->answer("getReward", offers ? "true" : "false");
        engine->host().setApi(std::move(scripted));
        engine->prefs().setString("lang", language);
        addLockScenes();
        bootGame(scene);
        frames(3);
        // Drops whatever start-up asked of the host, so a test can expect an exact list such as
        // {"openVideo"} after its own click.
        host->clearCalls();
    }
    // Two scenes with overlays: "LocksA" has two named "Lock", "LocksB" one of the same name.
    void addLockScenes() {
        for (const char* name : {"LocksA", "LocksB"}) {
            // Gives Level1/Lock and Level2/Lock in LocksA but just Level1/Lock in LocksB. The
            // locks all bear the same object name because the stored key is built from it, as in
            // LocksA_Lock.
            const int overlays = std::string(name) == "LocksA" ? 2 : 1;
            engine->scenes().add(name, [overlays] {
                eng::createObject("Constant").addComponent<Constant>();
                eng::createObject("EventManager").addComponent<EventManager>();
                eng::GameObject& popup = eng::createObject("Popup");
                auto& tip = popup.addComponent<MyScript>();
                tip.mode = Mode::TipPopup;
                tip.text = &eng::createObject("Message", &popup).addComponent<eng::Text>();
                tip.button = &eng::createObject("Confirm", &popup).addComponent<eng::Button>();
                for (int i = 0; i < overlays; ++i) {
                    eng::GameObject& level = eng::createObject("Level" + std::to_string(i + 1));
                    // Starts switched off, so that finding it interactable later shows that
                    // opening the lock did it.
                    level.addComponent<eng::Button>().interactable = false;
                    eng::GameObject& lock = eng::createObject("Lock", &level);
                    lock.addComponent<eng::Button>();
                    lock.addComponent<RewardLock>().button = level.getComponent<eng::Button>();
                }
            });
        }
    }
    eng::GameObject* object(const std::string& path) const { return engine->world().findByPath(path, true); }
    // A path that finds nothing counts as hidden, so a false result does not prove that the object
    // exists.
    bool shown(const std::string& path) const {
        eng::GameObject* o = object(path);
        return o && o->activeInHierarchy();
    }
    void click(const std::string& path) {
        // A failed ASSERT leaves only this helper, not the calling test. It also keeps the next
        // line from dereferencing a missing object.
        ASSERT_TRUE(shown(path)) << path;
        object(path)->getComponent<eng::Button>()->click();
    }
    void videoWatched() {
        engine->host().sendMessage("RewardNode", "RewardSuccess");
        frames(1);
    }
    // Flattens each call to its method and first argument, such as "showTip" followed by the text;
    // further arguments are dropped. The changeState reports are left out so that the lists hold
    // just the reaction to a click.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto& c : host->calls())
            if (c.method != "changeState") out.push_back(c.method + (c.args.empty() ? "" : " " + c.args[0]));
        return out;
    }
    eng::ScriptedHost* host = nullptr;
};

TEST_F(LevelUnlockTest, OnAFreshStoreTrialOneOpensTwoAsksForAVideoAndThreeSaysWhyNot) {
    struct Row {
        bool offers;
        const char* language;
        int level;
        std::vector<std::string> calls;
    };
    // With UnlockLevel at its default of 1, trial 2 is next in line and can be had for a video,
    // while trial 3 is too far ahead and gets a tip. With offers off, trial 2 gets a tip as well,
    // worded differently, and no video is requested.
    const Row rows[] = {
        {true, "zh", 2, {"openVideo"}},
        {true, "zh", 3, {"showTip 请先解锁之前的关卡"}},
        {true, "en", 3, {"showTip Please unlock the previous level first"}},
        {false, "zh", 2, {"showTip 关卡还未解锁"}},
        {false, "en", 3, {"showTip Levels have not been unlocked"}},
    };
    for (const Row& r : rows) {
        boot("Trials", r.offers, r.language);
        EXPECT_EQ(RewardController::Instance->isReward, r.offers);
        EXPECT_TRUE(shown("Canvas/Trials/Trial" + std::to_string(r.level) + "/Lock"));
        click("Canvas/Trials/Trial" + std::to_string(r.level));
        EXPECT_EQ(calls(), r.calls) << r.language << " " << r.level;
        frames(2);
        EXPECT_EQ(engine->scenes().activeScene().name, "Trials");
        EXPECT_EQ(engine->prefs().getInt("UnlockLevel", 1), 1);  // a video not watched opens nothing
    }
    // Still the engine of the last row, where offers are off: trial 1 needs no video to be open.
    EXPECT_FALSE(shown("Canvas/Trials/Trial1/Lock"));
    EXPECT_EQ(object("Canvas/Trials/Trial4/Num")->getComponent<eng::Text>()->text, "4");
    click("Canvas/Trials/Trial1");
    frames(2);
    EXPECT_EQ(engine->scenes().activeScene().name, "1");
    EXPECT_EQ(engine->prefs().getInt("Current_Level", 0), 1);
}

// One success raises the stored level by one, from 1 to 2. The preference changes with the
// message, while the overlay is given a physics step to follow; trial 3 has to stay locked.
TEST_F(LevelUnlockTest, AGrantShowsWithinOnePhysicsStepAndTheLevelLoads) {
    boot("Trials");
    click("Canvas/Trials/Trial2");
    EXPECT_TRUE(shown("Canvas/Trials/Trial2/Lock"));
    videoWatched();
    EXPECT_TRUE(logged("解锁新关卡"));
    EXPECT_EQ(engine->prefs().getInt("UnlockLevel", 1), 2);
    engine->frame(eng::Time::kFixedDeltaTime);  // exactly one physics step
    EXPECT_FALSE(shown("Canvas/Trials/Trial2/Lock"));
    EXPECT_TRUE(shown("Canvas/Trials/Trial3/Lock"));
    click("Canvas/Trials/Trial2");
    frames(2);
    EXPECT_EQ(engine->scenes().activeScene().name, "2");
}

TEST_F(LevelUnlockTest, AStoredZeroBecomesOneWhenTheFirstButtonStarts) {
    freshEngine();
    // Has to be stored before bootGame, so that the buttons find the zero when they start.
    engine->prefs().setInt("UnlockLevel", 0);
    bootGame("Trials");
    frames(2);
    // A missing key would read as -1 here, so 1 proves that the corrected value was written back.
    EXPECT_EQ(engine->prefs().getInt("UnlockLevel", -1), 1);
    EXPECT_FALSE(shown("Canvas/Trials/Trial1/Lock"));
}

TEST_F(LevelUnlockTest, TheBadgeShowsOnceTheLastTrialIsOpen) {
    boot("Trials");
    EXPECT_FALSE(shown("Canvas/AllOpen"));
    // Written directly to save three videos. Trial 5 is then the next in line, so the click below
    // leads to a video, and its grant brings the level to 5.
    engine->prefs().setInt("UnlockLevel", 4);
    frames(2);
    EXPECT_FALSE(shown("Canvas/AllOpen"));
    click("Canvas/Trials/Trial5");
    videoWatched();
    frames(1);
    EXPECT_TRUE(shown("Canvas/AllOpen"));
}

TEST_F(LevelUnlockTest, OverlaysOfOneNameShareTheirKeyInASceneAndNotAcrossScenes) {
    boot("LocksA");
    // A press on the overlay only opens the popup; the video is requested when Confirm is pressed,
    // which also closes the popup.
    click("Level1/Lock");
    EXPECT_TRUE(shown("Popup"));
    EXPECT_EQ(object("Popup/Message")->getComponent<eng::Text>()->text, "是否观看视频解锁当前关卡");
    click("Popup/Confirm");
    EXPECT_FALSE(shown("Popup"));
    EXPECT_EQ(calls(), std::vector<std::string>{"openVideo"});
    frames(3);  // no success yet: nothing opens
    EXPECT_TRUE(shown("Level1/Lock"));
    EXPECT_FALSE(engine->prefs().getInt("LocksA_Lock", 0));
    videoWatched();
    // The success goes to the overlay that asked: Level1 opens at once, although Level2 shares its
    // key and is still locked.
    EXPECT_FALSE(shown("Level1/Lock"));
    EXPECT_TRUE(object("Level1")->getComponent<eng::Button>()->interactable);
    EXPECT_EQ(engine->prefs().getInt("LocksA_Lock", 0), 1);
    // The other overlay of the same name finds the key true and opens a tenth of a second on.
    EXPECT_TRUE(shown("Level2/Lock"));
    object("Level2/Lock")->getComponent<RewardLock>()->unlocklevel();
    runFor(0.12);
    EXPECT_FALSE(shown("Level2/Lock"));
    EXPECT_TRUE(object("Level2")->getComponent<eng::Button>()->interactable);

    openScene("LocksB");
    // Five times the opening delay, so a lock that wrongly read LocksA's flag would have opened by
    // now.
    runFor(0.5);
    EXPECT_TRUE(shown("Level1/Lock"));
    EXPECT_FALSE(object("Level1")->getComponent<eng::Button>()->interactable);
    EXPECT_TRUE(engine->prefs().hasKey("LocksB_Lock"));  // created as false on its first read
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine->prefs().getInt("LocksB_Lock", -1), 0);
}

// The grant must be filed under the scene in which it was asked for, Trials_BonusLock, even though
// the main menu is the active scene when the video ends. Building the key from the active scene at
// that moment would lose the reward.
TEST_F(LevelUnlockTest, AVideoThatEndsAfterThePlayerLeftStillOpensTheBonusTrial) {
    boot("Trials");
    click("Canvas/Bonus/BonusLock");
    EXPECT_TRUE(shown("Canvas/TipPopup"));
    click("Canvas/TipPopup/Dialog/ConfirmButton");
    // Away to the main menu while the video plays; it ends there.
    click("Canvas/HomeButton");
    frames(3);
    ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
    // Cleared so that only exceptions raised by the late success are seen below; the message
    // arrives after the scene that requested the video was left.
    engine->log().clearLines();
    videoWatched();
    for (const auto& l : engine->log().lines()) EXPECT_NE(l.kind, eng::LogKind::Exception) << l.text;
    EXPECT_EQ(engine->prefs().getInt("Trials_BonusLock", 0), 1);
    EXPECT_FALSE(engine->prefs().hasKey("KVRT_MainMenu_BonusLock"));

    openScene("Trials");
    // Leaves the overlay time to find its stored flag and open without another video.
    runFor(0.3);
    EXPECT_FALSE(shown("Canvas/Bonus/BonusLock"));
    EXPECT_TRUE(object("Canvas/Bonus/BonusButton")->getComponent<eng::Button>()->interactable);
    click("Canvas/Bonus/BonusButton");
    frames(2);
    EXPECT_EQ(engine->scenes().activeScene().name, "Bonus");
}

}  // namespace

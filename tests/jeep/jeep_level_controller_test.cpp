// The level controller in its real gameplay scene: which level plays, the tutorial, the
// timer's time-out, the endless-time offer, pause, and the ways out of a level.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/host/HostLink.h"
#include "engine/input/Input.h"
#include "engine/host/ScriptedHost.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "jeep/CheckpointManager.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "jeep/KVRT_StopHandlerScript.h"
#include "jeep/JeepRegistration.h"
#include "JeepSceneFixture.h"
#include "rewards/FreeGetReward.h"
#include "shared/Constant.h"
#include "shared/LocalizationManager.h"

namespace {

using N904::KVRT_GameplayJeep1;

// The click and drive declared here hide the fixture's functions of the same names. In these tests
// drive takes a stored level and opens mode one.
class JeepLevel : public JeepSceneFixture {
protected:
    // Looks the controller up on each call. A reference kept from it does not outlive the scene,
    // so tests that load another scene have to ask again.
    KVRT_GameplayJeep1& level() { return first<KVRT_GameplayJeep1>(); }
    void click(const std::string& path) {
        auto* b = at(path).getComponent<eng::Button>();
        // A fatal check in a helper leaves just the helper: it prevents the null access below,
        // while the calling test carries on.
        ASSERT_NE(b, nullptr) << path;
        EXPECT_TRUE(b->click()) << path << " did not take the click";
    }
    std::string text(const std::string& path) { return at(path).getComponent<eng::Text>()->text; }
    // Opens a level past its objective dialog, driving.
    void drive(int storedLevel) {
        // Level 0 opens with the tutorial in place of the objective dialog, so callers pass 1 or
        // more.
        openGameplay(1, storedLevel);
        click("Canvas/ObjectiveDialogue/OkButton");
        frames(1);
    }
};

TEST_F(JeepLevel, PlaysOnlyTheStoredLevelOrTheNearestOneThatExists) {
    struct Case { int stored; int played; bool fault; };
    // There are ten levels, 0 to 9: a stored 12 plays 9 and a stored -2 plays 0, and both leave a
    // message in the log.
    for (const Case c : {Case{3, 3, false}, Case{12, 9, true}, Case{-2, 0, true}}) {
        // The log is cleared on each pass, or the message for 12 would count for the next case as
        // well.
        engine->log().clearLines();
        openGameplay(1, c.stored);
        KVRT_GameplayJeep1& l = level();
        EXPECT_EQ(l.currentLevel, c.played) << "stored " << c.stored;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(shown("Levels/Level" + std::to_string(i + 1)), i == c.played) << "stored " << c.stored;
        EXPECT_TRUE(shown("05_Jeep"));
        // The played level's route has started: its first stop is up and the vehicle is at its spawn.
        const std::string route = "Levels/Level" + std::to_string(c.played + 1) + "/Route";
        EXPECT_TRUE(shown(route + "/Stop1"));
        EXPECT_LT(eng::distance(at("05_Jeep").transform().position(),
                                at("Levels/Level" + std::to_string(c.played + 1) + "/SpawnPoint").transform().position()),
                  0.5f);
        // The timer may already have run for the frames of the opening, so the full time is
        // compared with a small tolerance.
        EXPECT_NEAR(l.currentLevelTime, l.timeLeft[c.played], 0.1f);
        EXPECT_EQ(logCount("has no entry in the level lists") > 0, c.fault) << "stored " << c.stored;
    }
}

TEST_F(JeepLevel, OtherLevelsStartWithTheObjectiveAndTimeRunning) {
    openGameplay(1, 3);
    EXPECT_FALSE(shown("Canvas/TutorialDialogue"));
    EXPECT_TRUE(shown("Canvas/ObjectiveDialogue"));
    // The objective is a key of the text resource, shown in the player's language.
    EXPECT_EQ(text("Canvas/ObjectiveDialogue/ObjectiveText"),
              localizedText(at("Levels/Level4/Route").getComponent<N904::KVRT_StopHandlerScriptJeep1>()->ObjectiveString.front()));
    // Rules out that the comparison above held because both texts were empty.
    EXPECT_NE(text("Canvas/ObjectiveDialogue/ObjectiveText"), "");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(engine->audio().paused());
    EXPECT_FALSE(shown("Canvas/GamePlayControls"));
    click("Canvas/ObjectiveDialogue/OkButton");
    EXPECT_FALSE(shown("Canvas/ObjectiveDialogue"));
    EXPECT_TRUE(shown("Canvas/GamePlayControls"));
}

TEST_F(JeepLevel, TutorialOfLevelZeroEndsOnTopWithGameTimeFrozenAndPagesWrap) {
    openGameplay(1, 0);
    KVRT_GameplayJeep1& l = level();
    // With a single page the first would also be the last, and wrapping could not be told from
    // staying put.
    ASSERT_GE(l.tutrialString.size(), 2u);
    EXPECT_TRUE(shown("Canvas/TutorialDialogue"));
    EXPECT_FALSE(shown("Canvas/ObjectiveDialogue"));
    EXPECT_EQ(timeScale(), 0.0f);
    // The pages are keys of the text resource, shown in the player's language.
    EXPECT_EQ(text("Canvas/TutorialDialogue/TutorialText"), localizedText(l.tutrialString[0]));
    EXPECT_NE(text("Canvas/TutorialDialogue/TutorialText"), "");
    const float before = l.currentLevelTime;
    frames(30);
    // The frozen clock subtracts exactly nothing, so no tolerance is needed.
    EXPECT_EQ(l.currentLevelTime, before) << "the timer runs behind the tutorial";

    click("Canvas/TutorialDialogue/PreviousButton");  // page 0 wraps to the last page
    // From page 0 of 4, for example, the index goes to 3 and not to -1.
    EXPECT_EQ(l.tutrialStringIndex, static_cast<int>(l.tutrialString.size()) - 1);
    EXPECT_EQ(text("Canvas/TutorialDialogue/TutorialText"), localizedText(l.tutrialString.back()));
    EXPECT_TRUE(shown("Canvas/TutorialDialogue"));

    // The two ends differ: going back from the first page wraps, while going on from the last page
    // closes the tutorial and starts the objective.
    click("Canvas/TutorialDialogue/NextButton");  // past the last page: closed
    EXPECT_FALSE(shown("Canvas/TutorialDialogue"));
    EXPECT_TRUE(shown("Canvas/ObjectiveDialogue"));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(JeepLevel, OnlyModeOneBindsTheTutorialSkip) {
    // An operation that a type does not register is looked up as null, so a scene of mode two has
    // nothing to bind a skip button to.
    EXPECT_NE(eng::types().find("KVRT_GameplayJeep1")->operation("SkipTutrial"), nullptr);
    EXPECT_EQ(eng::types().find("KVRT_GameplayJeep2")->operation("SkipTutrial"), nullptr);
    openGameplay(1, 0);
    click("Canvas/TutorialDialogue/SkipButton");
    EXPECT_FALSE(shown("Canvas/TutorialDialogue"));
    EXPECT_TRUE(shown("Canvas/ObjectiveDialogue"));
    openGameplay(2, 0);
    EXPECT_TRUE(shown("Canvas/TutorialDialogue"));
    EXPECT_FALSE(exists("Canvas/TutorialDialogue/SkipButton"));
}

TEST_F(JeepLevel, TimesOutOncePerSceneLoadAndExactlyZeroDoesNotFail) {
    drive(2);
    KVRT_GameplayJeep1& l = level();
    l.currentLevelTime = 0.0f;
    // At time scale 0 the timer subtracts nothing and stays at exactly 0, which shows that the
    // level fails below zero and not at it.
    engine->time().setTimeScale(0);
    frames(2);
    EXPECT_EQ(l.currentLevelTime, 0.0f);
    EXPECT_FALSE(shown("Canvas/LevelFailPanel")) << "exactly zero is not yet out of time";

    engine->log().clearLines();
    engine->time().setTimeScale(1);
    // One running frame takes the clock just under zero.
    frames(1);
    EXPECT_TRUE(shown("Canvas/LevelFailPanel"));
    EXPECT_EQ(timeScale(), 0.0f);
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(engine->prefs().getInt("isRestarted", -1), 0);
    EXPECT_TRUE(logged("changeState3"));
    EXPECT_EQ(logCount("level Failed in GAmeplay"), 1);
    // The clock is slightly negative by now, yet the display stops at zero.
    EXPECT_EQ(text("Canvas/HUD/TimerText"), "00:00");

    // A respawn adds time and resumes; running out again does not fail the level again.
    at("Canvas/LevelFailPanel").setActive(false);
    // Adds a twentieth of a second by hand, which the following frames use up again.
    l.currentLevelTime += 0.05f;
    engine->time().setTimeScale(1);
    frames(20);
    EXPECT_LT(l.currentLevelTime, 0.0f);
    // The log has not been cleared since the first time-out, so a count of one means that the
    // second added nothing.
    EXPECT_EQ(logCount("level Failed in GAmeplay"), 1);
    EXPECT_FALSE(shown("Canvas/LevelFailPanel"));
}

TEST_F(JeepLevel, AfterATimeOutTheRespawnOfferPutsTheVehicleBackAtItsCheckpoint) {
    drive(3);
    KVRT_GameplayJeep1& l = level();
    engine->input().queueKey(eng::Key::Up, true);
    runFor(2.0);
    engine->input().queueKey(eng::Key::Up, false);
    const eng::Vec3 start = at("Levels/Level4/Checkpoints/Checkpoint1").transform().position();
    // The vehicle has to be away from the checkpoint first, or its return below would prove
    // nothing.
    ASSERT_GT(eng::distance(at("05_Jeep").transform().position(), start), 1.0f) << "the vehicle did not drive off";
    l.currentLevelTime = 0.01f;
    frames(2);
    ASSERT_TRUE(shown("Canvas/LevelFailPanel/RespawnOffer"));
    click("Canvas/LevelFailPanel/RespawnOffer/RespawnButton");
    EXPECT_FALSE(shown("Canvas/LevelFailPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
    // The clock stood just under zero, and the respawn leaves about 100 seconds on it.
    EXPECT_NEAR(l.currentLevelTime, 100.0f, 0.1f);
    EXPECT_LT(eng::distance(at("05_Jeep").transform().position(), start), 0.01f);
    // The respawn list spans the levels of the mode, and the first checkpoint of stored level 3
    // sits at index 17 in it.
    EXPECT_EQ(first<CheckpointManager2>().checkpoints[17].get(), &at("Levels/Level4/Checkpoints/Checkpoint1"));
}

TEST_F(JeepLevel, ATimeOutOffersTheFreeCarOnceTheGameRunsAgain) {
    drive(2);
    // The free-reward offers live in an earlier scene and survive into the level.
    eng::GameObject& rewards = eng::createObject("FreeRewards");
    auto& offers = rewards.addComponent<FreeGetReward>();
    offers.FreeGetCarPanel = &eng::createObject("FreeCarPanel", &rewards);
    offers.RewardPanel = &eng::createObject("RewardBackdrop", &rewards);
    offers.FreeGetCoinPanel = &eng::createObject("FreeCoinPanel", &rewards);
    // One frame lets the new component start before its panel is expected to be hidden.
    frames(1);
    ASSERT_FALSE(shown("FreeRewards/FreeCarPanel"));
    level().currentLevelTime = 0.01f;
    frames(2);
    ASSERT_TRUE(shown("Canvas/LevelFailPanel"));
    // The time-out has frozen the game, so two real seconds bring the offer no closer.
    runFor(2.0);
    EXPECT_FALSE(shown("FreeRewards/FreeCarPanel")) << "the offer waits in game time";
    engine->time().setTimeScale(1);
    // Once time runs, a little over a second of it is enough for the delay to end.
    runFor(1.1);
    EXPECT_TRUE(shown("FreeRewards/FreeCarPanel"));
}

TEST_F(JeepLevel, PauseFreezesVehicleTimeAndSoundAndResumeReleasesThem) {
    drive(1);
    auto* body = at("05_Jeep").getComponent<eng::Rigidbody>();
    click("Canvas/HUD/PauseButton");
    EXPECT_TRUE(logged("changeState5"));
    // Besides the frozen clock the pause makes the body kinematic, so forces no longer move it;
    // resuming has to undo both.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(engine->audio().paused());
    EXPECT_TRUE(shown("Canvas/PauseDialogue"));
    EXPECT_FALSE(shown("Canvas/GamePlayControls"));
    const float frozen = level().currentLevelTime;
    frames(30);
    EXPECT_EQ(level().currentLevelTime, frozen);

    click("Canvas/PauseDialogue/ResumeButton");
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(engine->audio().paused());
    EXPECT_FALSE(shown("Canvas/PauseDialogue"));
    EXPECT_TRUE(shown("Canvas/GamePlayControls"));
    frames(5);
    EXPECT_LT(level().currentLevelTime, frozen);
}

TEST_F(JeepLevel, OfferCountsDownInRealTimeWhileFrozenAndGrantsEndlessTime) {
    drive(2);
    KVRT_GameplayJeep1& l = level();
    click("Canvas/HUD/GetTimeButton");
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown("Canvas/GetRewardPanel"));
    EXPECT_EQ(text("Canvas/GetRewardPanel/CountdownText"), "5");
    const float frozen = l.currentLevelTime;
    // With 2.5 of the 5 seconds left the text shows 3, so the remaining time is rounded up. The
    // level's own clock stands still meanwhile.
    runFor(2.5);
    EXPECT_EQ(text("Canvas/GetRewardPanel/CountdownText"), "3");
    EXPECT_EQ(l.currentLevelTime, frozen);
    EXPECT_FALSE(logged("openVideo"));

    // 2.5 + 2.6 = 5.1 s, just past the end of the countdown.
    runFor(2.6);  // expired: the video is asked for without a press (it succeeds at once here)
    EXPECT_EQ(logCount("openVideo"), 1);
    EXPECT_FALSE(shown("Canvas/GetRewardPanel"));
    EXPECT_FALSE(shown("Canvas/HUD/TimerText"));
    EXPECT_FALSE(shown("Canvas/HUD/GetTimeButton"));
    EXPECT_EQ(timeScale(), 1.0f);
    // Endless time is a very large number of seconds on the ordinary clock, more than three years,
    // so the timer goes on counting down unseen.
    EXPECT_GT(l.currentLevelTime, 1e8f);
    // Play goes on for a while to show that the level does not fail and that no second video is
    // asked for.
    runFor(2);
    EXPECT_FALSE(shown("Canvas/LevelFailPanel"));
    EXPECT_EQ(logCount("openVideo"), 1);
}

TEST_F(JeepLevel, CancellingTheOfferStopsItsCountdownAndResumes) {
    drive(2);
    click("Canvas/HUD/GetTimeButton");
    runFor(3.0);
    click("Canvas/GetRewardPanel/CancelButton");
    EXPECT_FALSE(shown("Canvas/GetRewardPanel"));
    // The text's own flag is read because the hidden panel above it would keep it out of sight
    // anyway.
    EXPECT_FALSE(at("Canvas/GetRewardPanel/CountdownText").activeSelf());
    EXPECT_FALSE(level().isCountingDown);
    EXPECT_EQ(timeScale(), 1.0f);
    // 3 + 3 = 6 s, beyond the 5 at which a countdown still running would have asked for the video.
    runFor(3.0);
    EXPECT_FALSE(logged("openVideo"));
    EXPECT_TRUE(shown("Canvas/HUD/TimerText"));
}

// On a device the video's answer comes from the host, or never.
class JeepLevelOnDevice : public JeepLevel {
protected:
    void SetUp() override {
        freshEngine({.testMode = false});
        addStandIns();
        engine->app().setPlatform(eng::Platform::Android);
        auto scripted = std::make_unique<eng::ScriptedHost>();
        // The plain pointer is taken before the move, after which the engine owns the host.
        host = scripted.get();
        engine->host().setApi(std::move(scripted));
    }
    int videoRequests() const {
        int n = 0;
        for (const auto& c : host->calls()) n += c.method == "openVideo";
        return n;
    }
    // Not owned: valid as long as the engine keeps the scripted host.
    eng::ScriptedHost* host = nullptr;
};

TEST_F(JeepLevelOnDevice, AConfirmedOfferAsksForOneVideoOnly) {
    drive(2);
    click("Canvas/HUD/GetTimeButton");
    runFor(1.0);
    click("Canvas/GetRewardPanel/WatchButton");
    // The confirmed offer must have stopped its countdown, or its end at 5 s would ask for a
    // second video.
    runFor(6.0);  // well past the countdown, while the video plays
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_FALSE(level().isCountingDown);
}

TEST_F(JeepLevelOnDevice, AFailedVideoAfterTheCountdownLeavesPauseAndResumeToRestorePlay) {
    drive(2);
    click("Canvas/HUD/GetTimeButton");
    runFor(5.2);
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_FALSE(shown("Canvas/GetRewardPanel"));
    // The panel is closed but no answer has come, so the game stays frozen until the player pauses
    // and resumes.
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown("Canvas/HUD/TimerText")) << "no endless time without a watched video";
    click("Canvas/HUD/PauseButton");
    click("Canvas/PauseDialogue/ResumeButton");
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(JeepLevelOnDevice, AVideoWatchedAfterTheLevelWasLeftGrantsNothing) {
    drive(2);
    click("Canvas/HUD/GetTimeButton");
    click("Canvas/GetRewardPanel/WatchButton");
    // The shared pointer keeps the event alive after the level that asked for the video is gone.
    // It is taken after the request and before leaving.
    std::shared_ptr<eng::Event<>> pending = Constant::instance->rewardEvent;
    level().Home();
    frames(2);
    ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
    // The answer arrives in the main menu, where the controller that was waiting for it no longer
    // exists; the time scale must stay at 1.
    pending->invoke();  // the host's late answer
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(JeepLevel, RestartHomeAndNextLevelLeaveTheLevel) {
    drive(1);
    // The reference turns false once its object is destroyed, which tells a real reload from a
    // scene that merely kept its name.
    eng::Ref<KVRT_GameplayJeep1> old(&level());
    click("Canvas/HUD/PauseButton");
    click("Canvas/PauseDialogue/RestartButton");
    EXPECT_EQ(engine->prefs().getInt("isRestarted", -1), 1);
    EXPECT_TRUE(logged("changeState2"));
    EXPECT_EQ(timeScale(), 1.0f);
    frames(1);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_GameplayJeep1");
    EXPECT_FALSE(old) << "the scene was not loaded again";
    // The static instance has to follow the reload and point at the new controller, not at the
    // destroyed one.
    EXPECT_EQ(KVRT_GameplayJeep1::instance.get(), &level());
    EXPECT_TRUE(shown("Canvas/ObjectiveDialogue"));

    click("Canvas/HUD/PauseButton");
    click("Canvas/PauseDialogue/HomeButton");
    EXPECT_TRUE(logged("changeState1"));
    EXPECT_EQ(timeScale(), 1.0f);
    frames(1);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");

    // Mode two is left through NextLevel, which must lead to that mode's own level selection.
    openGameplay(2, 1);
    first<N904::KVRT_GameplayJeep2>().NextLevel();
    frames(3);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_LevelSelectionJeep2");
}

}  // namespace

namespace {

// A host whose changeState throws, in the middle of the time-out: the failure panel still
// shows, the game still freezes, the free car is offered once, and the failure is logged once
// however many frames follow.
TEST_F(JeepLevelOnDevice, AThrowingHostDuringTheTimeOutStillFailsTheLevelOnce) {
    // From here on reporting a state throws, so the steps of the time-out have to complete in
    // spite of the exception.
    host->throwOn("changeState");
    drive(2);
    eng::GameObject& rewards = eng::createObject("FreeRewards");
    auto& offers = rewards.addComponent<FreeGetReward>();
    offers.FreeGetCarPanel = &eng::createObject("FreeCarPanel", &rewards);
    offers.RewardPanel = &eng::createObject("RewardBackdrop", &rewards);
    offers.FreeGetCoinPanel = &eng::createObject("FreeCoinPanel", &rewards);
    frames(1);
    // Exceptions logged while the level was opened must not count towards the one expected from
    // the time-out.
    engine->log().clearLines();
    level().currentLevelTime = 0.01f;
    // Ten frames give a time-out that was retried on each frame the chance to show up as repeated
    // log lines.
    frames(10);
    EXPECT_TRUE(shown("Canvas/LevelFailPanel"));
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(engine->prefs().getInt("isRestarted", -1), 0);
    EXPECT_EQ(logCount("level Failed in GAmeplay"), 1);
    int exceptions = 0;
    for (const auto& line : engine->log().lines()) exceptions += line.kind == eng::LogKind::Exception;
    EXPECT_EQ(exceptions, 1);
    // The offer waits in game time, so the game is released by hand before the free car is looked
    // for.
    engine->time().setTimeScale(1);
    runFor(1.1);
    EXPECT_TRUE(shown("FreeRewards/FreeCarPanel"));
}

}  // namespace

// The sword game's flow and screen: what the host hears, the states, the fade's timing, the
// transfer offer, and what outlives a visit.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "sword/ControlUI.h"
#include "sword/CheckPointItem.h"
#include "sword/Dragon.h"
#include "sword/SoundMgr.h"
#include "sword/StageMgr.h"
#include "sword/TransitionItem.h"
#include "sword/SwordGameFixture.h"

using R57::MAIN_STATE;

TEST_F(SwordGame, TheMenuViewReportsStateOneEveryTimeItShowsAndTheGameViewNothing) {
    open(true);
    EXPECT_EQ(flow().state, MAIN_STATE::MENU);
    EXPECT_EQ(hostCalls("changeState", "1"), 1);
    click("Canvas/MenuView/StartButton");
    runFor(1.0);
    EXPECT_TRUE(shown("Canvas/GameView"));
    EXPECT_EQ(hostCalls("changeState"), hostCalls("changeState", "1"));
    click("Canvas/GameView/HomeButton");
    runFor(1.0);
    EXPECT_EQ(hostCalls("changeState", "1"), 2);
    ui().Button_Clicked("NewGame");
    runFor(1.0);
    EXPECT_EQ(hostCalls("changeState", "1"), 3);
}

TEST_F(SwordGame, AfterANewGameTheStateIsNoneAndTheKeysAreIgnoredUntilStart) {
    open();
    ui().Button_Clicked("Start");
    runFor(1.0);
    ui().Button_Clicked("NewGame");
    EXPECT_EQ(flow().state, MAIN_STATE::NONE);
    runFor(1.0);
    EXPECT_EQ(flow().state, MAIN_STATE::NONE);
    EXPECT_TRUE(shown("Canvas/MenuView"));
    engine->input().queueKey(eng::Key::D, true);
    frames(2);
    EXPECT_FALSE(at("ControlUI").getComponent<R57::ControlUI>()->MoveRight);
    engine->input().queueKey(eng::Key::D, false);
    frames(1);
    ui().Button_Clicked("Start");
    EXPECT_EQ(flow().state, MAIN_STATE::GAME);
    engine->input().queueKey(eng::Key::D, true);
    frames(2);
    EXPECT_TRUE(at("ControlUI").getComponent<R57::ControlUI>()->MoveRight);
}

TEST_F(SwordGame, EveryButtonNameClicksAndOnlyExactNamesAct) {
    open();
    for (const char* name : {"start", "Bogus", "Start"}) {
        const int before = oneShots("Click");
        ui().Button_Clicked(name);
        EXPECT_EQ(oneShots("Click"), before + 1) << name;
        EXPECT_EQ(flow().state, std::string(name) == "Start" ? MAIN_STATE::GAME : MAIN_STATE::MENU) << name;
    }
}

TEST_F(SwordGame, TheGameIsOverOnceWithTheResultAfterADelayAndAFade) {
    open(true);
    ui().Button_Clicked("Start");
    runFor(1.0);
    engine->log().clearLines();
    flow().Game_Over();
    flow().Game_Over();
    EXPECT_EQ(flow().state, MAIN_STATE::RESULT);
    int overLines = 0;
    for (const auto& l : engine->log().lines()) overLines += l.text == "游戏通关";
    EXPECT_EQ(overLines, 1);
    runFor(1.3);  // one second of delay, then most of the fade's first half
    EXPECT_FALSE(shown("Canvas/ResultPopup"));
    runFor(0.1);
    EXPECT_TRUE(shown("Canvas/ResultPopup"));
    runFor(2.0);
    EXPECT_EQ(hostCalls("changeState", "3"), 1);
}

TEST_F(SwordGame, TheFadeCoversAtItsMiddleAfterAThirdOfASecondAndEndsAfterNineTenths) {
    open();
    runFor(1.0);  // the opening fade is over
    R57::TransitionItem& fade = *ui().transition;
    EXPECT_FALSE(fade.gameObject().activeSelf());
    int middleAt = -1, endAt = -1, frame = 0;
    fade.Show([&] { middleAt = frame; }, [&] { endAt = frame; });
    EXPECT_TRUE(fade.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fade.mask->color.a, 0);
    // Asked for between frames, as by a click: frame 1 is the frame of the call, and the fade
    // counts from the next one.
    for (frame = 1; frame <= 60; ++frame) frames(1);
    EXPECT_EQ(middleAt, 1 + 21);  // 0.35 s of 60 Hz frames
    EXPECT_EQ(endAt, 1 + 54);     // 0.9 s
    EXPECT_FALSE(fade.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fade.mask->color.a, 0);

    bool hidden = false;
    frame = 0;
    fade.Hide([&] { hidden = true; endAt = frame; });
    EXPECT_FLOAT_EQ(fade.mask->color.a, 1);
    for (frame = 1; frame <= 40; ++frame) frames(1);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(endAt, 1 + 33);  // 0.2 s covered, then 0.35 s of fading
}

TEST_F(SwordGame, TheTransferPopupStaysOpenWhileTheVideoFailsAndCancelClosesIt) {
    open(true);
    ui().Button_Clicked("Start");
    runFor(1.0);
    ui().Button_Clicked("Transfer");
    EXPECT_TRUE(shown("Canvas/TransferPopup"));
    EXPECT_EQ(hostCalls("changeState", "4"), 1);
    const eng::Vec3 before = player().transform().position();
    ui().Button_Clicked("TransferReward");
    runFor(2.0);  // the host never reports the video watched
    EXPECT_EQ(hostCalls("openVideo"), 1);
    EXPECT_TRUE(shown("Canvas/TransferPopup"));
    EXPECT_NEAR(player().transform().position().x, before.x, 0.01f);
    ui().Button_Clicked("TransferCancel");
    EXPECT_FALSE(shown("Canvas/TransferPopup"));
}

TEST_F(SwordGame, AWatchedTransferVideoClosesThePopupAndCarriesTheCharacterOn) {
    open();
    ui().Button_Clicked("Start");
    runFor(1.0);
    // Reached by hand, as by coming back to it: on to the next checkpoint.
    controller().SetCheckPoint(at("Stage1/CheckPoint1_1").getComponent<R57::CheckPointItem>());
    ui().Button_Clicked("Transfer");
    ui().Button_Clicked("TransferReward");
    EXPECT_FALSE(shown("Canvas/TransferPopup"));
    EXPECT_FALSE(controller().getUseControl());
    runFor(1.0);
    EXPECT_LT(distance(player().transform().position(), at("Stage1/CheckPoint1_2").transform().position()), 0.3f);
    EXPECT_TRUE(controller().getUseControl());

    // Standing on the start where the character was placed reaches no checkpoint: right after
    // "Start", six units above the dragon.
    ui().Button_Clicked("Home");
    runFor(1.0);
    ui().Button_Clicked("Start");
    runFor(1.0);
    EXPECT_EQ(controller().checkPoint_Curr.get(), nullptr);
    ui().Button_Clicked("TransferReward");
    runFor(0.4);
    const eng::Vec3 dragon = at("DragonRoom").getComponentInChildren<R57::Dragon>(true)->transform().position();
    EXPECT_NEAR(player().transform().position().x, dragon.x, 0.05f);
    EXPECT_NEAR(player().transform().position().y, dragon.y + 6.0f, 0.3f);
}

TEST_F(SwordGame, TheStageCountOutlivesAVisitWhileTheSwordStartsAgain) {
    open();
    ui().Button_Clicked("Start");
    runFor(1.0);
    sword().Grow();
    R57::DataMgr::GameStage = 3;
    ui().ReturnHome();
    frames(3);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
    openScene("Main");
    frames(3);
    EXPECT_EQ(R57::StageMgr::Instance->activeStage, 3);
    EXPECT_EQ(sword().length, 1);
    EXPECT_EQ(at("Canvas/GameView/FormPlate/Number").getComponent<eng::Text>()->text, "1");
}

TEST_F(SwordGame, ASoundWithoutAClipIsAnErrorLineAndSilenceWhileNewMusicReplacesTheOld) {
    open();
    eng::AudioSource& music = *at("SoundMgr/Bgm").getComponent<eng::AudioSource>();
    ASSERT_TRUE(music.clip);
    EXPECT_EQ(music.clip->name, "Bgm");
    EXPECT_TRUE(music.loop);
    R57::SoundMgr& sounds = *R57::SoundMgr::Instance;
    sounds.clips.resize(2);  // no hit sound
    engine->log().clearLines();
    const int before = oneShots("SwordHit");
    R57::SoundMgr::Play_OneShot(R57::Clips::SWORD_HIT);
    EXPECT_EQ(oneShots("SwordHit"), before);
    EXPECT_TRUE(logged("no clip for Clips value 2"));
    // Clicks and music go on; a new piece of music starts from its beginning in place of the old.
    R57::SoundMgr::Play_OneShot(R57::Clips::CLICK);
    R57::SoundMgr::Play_OneShot(R57::Clips::CLICK);
    EXPECT_EQ(oneShots("Click"), 2);
    sounds.clips[0] = sounds.clips[1];
    R57::SoundMgr::Play_Bgm(R57::Clips::BGM);
    EXPECT_EQ(music.clip->name, "Click");
}

TEST_F(SwordGame, TheTutorialFlagIsReadFromTheStoreOnceAndWrittenAsOneOrZero) {
    open();
    EXPECT_TRUE(R57::DataMgr::getTutorial());  // absent: 1
    engine->prefs().setInt("Tutorial", 0);
    EXPECT_TRUE(R57::DataMgr::getTutorial());  // the cache holds what was read first
    R57::DataMgr::setTutorial(false);
    EXPECT_EQ(engine->prefs().getInt("Tutorial", -1), 0);
    EXPECT_FALSE(R57::DataMgr::getTutorial());
    R57::DataMgr::setTutorial(true);
    EXPECT_EQ(engine->prefs().getInt("Tutorial", -1), 1);
}

// A host that throws is logged once per call and the step that called it goes on: the menu
// still settles with its music and no popup, and the result still shows after a game.
TEST_F(SwordGame, AThrowingHostIsLoggedOnceAndTheStepThatCalledItGoesOn) {
    const auto exceptions = [this] {
        int n = 0;
        for (const auto& line : engine->log().lines()) n += line.kind == eng::LogKind::Exception;
        return n;
    };
    open(true, "changeState");
    EXPECT_EQ(exceptions(), 1);
    EXPECT_EQ(flow().state, MAIN_STATE::MENU);
    EXPECT_TRUE(shown("Canvas/MenuView"));
    for (const char* popup : {"Canvas/PausedPopup", "Canvas/ResultPopup", "Canvas/TransferPopup"})
        EXPECT_FALSE(shown(popup)) << popup;
    eng::AudioSource& music = *at("SoundMgr/Bgm").getComponent<eng::AudioSource>();
    ASSERT_TRUE(music.clip);
    EXPECT_EQ(music.clip->name, "Bgm");

    ui().Button_Clicked("Start");
    runFor(1.0);
    engine->log().clearLines();
    flow().Game_Over();
    runFor(3.5);
    EXPECT_TRUE(shown("Canvas/ResultPopup"));
    EXPECT_EQ(exceptions(), 1);
}

// The paused popup stops the fades and the sound with the clock; any other way out of it
// starts them again.
TEST_F(SwordGame, ThePausedPopupHoldsAFadeAndTheSoundUntilResumed) {
    open();
    ui().Button_Clicked("Start");
    runFor(1.0);
    ui().Button_Clicked("Reset");
    runFor(0.2);
    ui().Show_Popup(R57::MAIN_POPUP::PAUSED);
    EXPECT_TRUE(engine->audio().paused());
    const float covered = at("Canvas/Transition").getComponent<eng::Image>()->color.a;
    runFor(2.0);
    EXPECT_FLOAT_EQ(at("Canvas/Transition").getComponent<eng::Image>()->color.a, covered) << "the fade stands still";
    EXPECT_FALSE(controller().getUseControl());
    ui().Show_Popup(R57::MAIN_POPUP::NONE);
    EXPECT_FALSE(engine->audio().paused());
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
    runFor(1.0);
    EXPECT_TRUE(controller().getUseControl()) << "the fade went on to its end";
    ui().Show_Popup(R57::MAIN_POPUP::PAUSED);
    ui().Button_Clicked("NewGame");
    EXPECT_EQ(engine->time().timeScale(), 1.0f) << "the fade to the menu runs";
    runFor(1.0);
    EXPECT_FALSE(shown("Canvas/PausedPopup"));
}

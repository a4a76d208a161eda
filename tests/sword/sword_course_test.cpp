// The course of the sword game as a player meets it: blocks laid out by index, the rewarded
// transfer's target, the dragon's greetings, the end sequence with its timeline, the last
// stage's result, and a new game after it.
#include <gtest/gtest.h>

#include "SwordCourseFixture.h"
#include "engine/physics2d/Collider2D.h"
#include "shared/LocalizationManager.h"
#include "sword/BlackSmith.h"
#include "sword/LookAtPlayer.h"
#include "scenes/SwordStripLayout.h"
#include "sword/CameraController.h"
#include "sword/DragonTrigger.h"
#include "sword/MAIN_STATE.h"

namespace {

using eng::Vec3;
using R57::MAIN_STATE;

// The shown blocks sit at x = 30 times their index, and the dragon room takes the place of the
// first hidden one: 30 with one stage, 90 with three. Set_Stage must therefore move the room on
// every change of count, while hidden blocks keep whatever position they had.
TEST_F(SwordCourseFixture, BlocksAreLaidOutByIndexWithTheDragonRoomAfterTheLastShown) {
    openGame(1);
    R57::StageMgr& s = stages();
    ASSERT_EQ(s.stageCount(), 5);
    EXPECT_EQ(s.activeStage, 1);
    EXPECT_TRUE(shown(s.stages[0].get()));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(shown(s.stages[i].get())) << "block " << i;
    EXPECT_EQ(s.DragonRoom->transform().position(), Vec3(30, 0, 0));

    // Wherever a block stands in the scene, the layout puts it at 30 per index.
    s.stages[2]->transform().setPosition({999, 5, 0});
    // Block 2 will be shown by the next call and must come back to (60, 0, 0), its height
    // included. Block 4 stays hidden at three stages, so this odd position has to survive.
    s.stages[4]->transform().setPosition({-7, 3, 0});
    s.Set_Stage(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(s.stages[i].get())) << "block " << i;
        EXPECT_EQ(s.stages[i]->transform().position(), Vec3(30.0f * i, 0, 0)) << "block " << i;
    }
    EXPECT_FALSE(shown(s.stages[4].get()));
    EXPECT_EQ(s.stages[4]->transform().position(), Vec3(-7, 3, 0)) << "an inactive block is left where it is";
    EXPECT_EQ(s.DragonRoom->transform().position(), Vec3(90, 0, 0));
    EXPECT_FALSE(s.isLastStage());
    s.Set_Stage(5);
    EXPECT_TRUE(s.isLastStage());
}

// The bound is the one-stage bound from the strip's layout plus 30 for each further stage, the
// same step the blocks are laid out by: three stages add 60, five add 120.
TEST_F(SwordCourseFixture, TheCamerasRightBoundGrowsThirtyUnitsAStage) {
    openGame(1);
    R57::CameraController& rig = *R57::CameraController::Instance;
    // The loop variable hides the shown() helper used by the other tests, so the helper can't be
    // called inside this loop.
    for (int shown : {1, 3, 5}) {
        stages().Set_Stage(shown);
        frames(2);
        EXPECT_FLOAT_EQ(rig.maxBounds.x, scenes::loadSwordStrip(engine->resources(), engine->log()).cameraRightOneStage() + 30.0f * static_cast<float>(shown - 1))
            << shown << " stages";
    }
}

TEST_F(SwordCourseFixture, TheBlacksmithTurnsTowardsTheCharacter) {
    openGame();
    startPlaying();
    R57::BlackSmith& smith = *R57::BlackSmith::Instance;
    const eng::SpriteRenderer& look = *smith.gameObject().getComponent<R57::LookAtPlayer>()->renderer;
    EXPECT_TRUE(look.flipX) << "the character starts to his right";
    putPlayer(smith.transform().position() + Vec3(-2, 0.6f, 0));
    frames(2);
    EXPECT_FALSE(look.flipX) << "to his left";
    // The offset in x is exactly zero here, the boundary of the comparison: the sprite is flipped
    // unless the character's x is less than the smith's.
    putPlayer(smith.transform().position() + Vec3(0, 3, 0));
    frames(1);
    EXPECT_TRUE(look.flipX) << "level with him counts as the right";
}

// The count runs over the whole checkpoint list, including those in hidden blocks, so a second
// start in a later stage would be caught too.
TEST_F(SwordCourseFixture, TheCourseHasOneStartCheckpointWhereTheCharacterStands) {
    openGame();
    int starts = 0;
    for (const auto& c : stages().checkPoints) starts += c->isStart ? 1 : 0;
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(controller().checkPoint_Start);
    EXPECT_TRUE(controller().checkPoint_Start->isStart);
    expectNear(playerAt(), controller().checkPoint_Start->Position(), "parked at the start", 1e-3f);
}

// The transfer earned with a video: the checkpoint after the current one, or above the dragon.
TEST_F(SwordCourseFixture, TheTransferGoesToTheNextLiveCheckpointOrAboveTheDragon) {
    struct Case {
        const char* what;
        int stages;
        std::vector<int> touched;  // checkpoint indices, in the order touched
        int want;                  // index of the target; -1 above the dragon
    };
    // The target is the list entry after the current checkpoint, provided its block is shown. With
    // one stage, index 1 leads to index 2 in a hidden block, so the dragon is the target. Touching
    // 3 and then 1 leaves 1 current, so the answer is 2 and not 4.
    const Case cases[] = {
        {"no checkpoint touched", 1, {}, -1},
        {"from the start to the next", 1, {0}, 1},
        {"the next lies in a hidden block", 1, {1}, -1},
        {"the end of the list", 5, {9}, -1},
        {"out of order: after the one touched last", 3, {3, 1}, 2},
    };
    for (const Case& c : cases) {
        // Each case starts on its own engine, so that a checkpoint made current by the case before
        // can't decide this one.
        freshEngine();
        openGame(c.stages);
        for (int i : c.touched) controller().SetCheckPoint(stages().checkPoints.at(i).get());
        // This has to be worked out after openGame, because the dragon's position follows from the
        // number of stages shown.
        const Vec3 want = c.want < 0 ? aboveDragon() : stages().checkPoints.at(c.want)->Position();
        stages().Next_CheckPoint();
        // At 60 Hz this is 0.5 s, between the move at 0.35 s and the fade's end at 0.9 s. The
        // tight tolerance also requires that the character hasn't begun to fall since the move,
        // even from above the dragon.
        frames(30);  // past the fade's middle, where the character is moved
        expectNear(playerAt(), want, c.what, 1e-3f);
    }
}

TEST_F(SwordCourseFixture, TheDragonGreetsByTheSwordsForm) {
    // Indexed by the sword's form. Forms 1 to 5 have a greeting; 0 and 6 lie just outside that
    // range and must give none.
    const char* const lines[] = {nullptr, "你也想试一下吗?", "你要再来一次吗?", "你要再来一次吗?", "你要再来一次吗?",
                                 "给你最后一次机会", nullptr};
    for (int form = 0; form <= 6; ++form) {
        const auto line = R57::DragonTrigger::Greeting(form);
        EXPECT_EQ(line.has_value(), lines[form] != nullptr) << "form " << form;
        // Both sides are checked so that a mismatch, already reported above, doesn't go on to read
        // an empty optional or compare with a null pointer.
        if (line && lines[form]) {
            EXPECT_EQ(*line, lines[form]) << "form " << form;
        }
    }
    // In the room: the character walks into the greeting area with a sword of the third form.
    openGame();
    startPlaying();
    // Set directly instead of through Grow, so the greeting must depend on the length at the
    // moment of entry.
    sword().length = 3;
    const eng::Transform* greeting = stages().DragonRoom->transform().find("DragonTrigger");
    ASSERT_TRUE(greeting);
    putPlayer(greeting->position());
    frames(2);
    EXPECT_TRUE(shown(dragon().dragon_Dialog.get()));
    EXPECT_EQ(dragon().dialog->text, "你要再来一次吗?");
}

TEST_F(SwordCourseFixture, CharactersSpeakEnglishToAPlayerWhoReadsIt) {
    openGame();
    LocalizationManager::GetInstance().setLang(LocalizationManager::english);
    // The Chinese line itself is the lookup key, and it is translated when shown. Changing a line
    // in the code without changing its entry in the resource would make it appear untranslated.
    dragon().Show_Dialog("你也想试一下吗?");
    EXPECT_EQ(dragon().dialog->text, "So you want a go as well?");
    R57::BlackSmith::Instance->Show_Dialog(std::string("我把你的剑做得更长了"));
    EXPECT_EQ(R57::BlackSmith::Instance->text_Dialog->text, "I've made your sword longer");
    dragon().Show_Dialog("一句没有译文的话");
    EXPECT_EQ(dragon().dialog->text, "一句没有译文的话") << "a line without a text in the resource shows as it is";
    LocalizationManager::GetInstance().setLang(LocalizationManager::chinese);
    dragon().Show_Dialog("你也想试一下吗?");
    EXPECT_EQ(dragon().dialog->text, "你也想试一下吗?");
}

TEST_F(SwordCourseFixture, AStageEndsOnTheDragonsTimelineWithFireGrowthAndOneMoreBlock) {
    openGame();
    startPlaying();
    touchGoal();
    // A true flag means the trigger is armed; touching the goal spends it at once, before the half
    // second of waiting.
    EXPECT_FALSE(trigger(0).activaed);
    EXPECT_TRUE(controller().getUseControl()) << "nothing happens before half a second";
    // Each secondsUntil measures from where the previous one stopped, so the checks below add the
    // parts up to get the time since the touch. The fade starts at about 3.0 s, which puts its
    // middle at 3.35 and its end at 3.9.
    const double line = secondsUntil([&] { return !controller().getUseControl(); });
    EXPECT_NEAR(line, 0.5, 0.05) << "the line, the eye and control off";
    EXPECT_EQ(dragon().dialog->text, trigger(0).dialog);
    EXPECT_EQ(dragon().dragon_Renderer->sprite, dragon().dragon_Sprites.at(trigger(0).eyeScale));
    const double fire = secondsUntil([&] { return shown(dragon().dragon_Fire.get()); });
    EXPECT_NEAR(line + fire, 1.5, 0.05);
    EXPECT_FALSE(shown(dragon().dragon_Dialog.get())) << "the bubble goes when the fire starts";
    const double respawn = secondsUntil([&] { return stages().activeStage == 2; });
    EXPECT_NEAR(line + fire + respawn, 3.35, 0.05) << "the new block at the fade's middle";
    EXPECT_EQ(sword().length, 2);
    EXPECT_FALSE(shown(dragon().dragon_Fire.get()));
    EXPECT_EQ(dragon().dragon_Renderer->sprite, dragon().dragon_Sprites.at(1));
    EXPECT_EQ(stages().DragonRoom->transform().position(), Vec3(60, 0, 0));
    expectNear(playerAt(), controller().checkPoint_Start->Position(), "back at the start", 0.05f);
    EXPECT_TRUE(stages().stage_Completed) << "the guard holds until the fade ends";
    const double end = secondsUntil([&] { return !stages().stage_Completed; });
    EXPECT_NEAR(line + fire + respawn + end, 3.9, 0.05);
    EXPECT_TRUE(controller().getUseControl());
    // The count is stored outside the scene's objects as well, which is how a later visit opens
    // with the same number of stages.
    EXPECT_EQ(R57::DataMgr::GameStage, 2);
}

TEST_F(SwordCourseFixture, TwoTriggersEnteredTogetherStartOneSequence) {
    openGame();
    startPlaying();
    // The handlers are called directly so that both entries fall in the same frame, with no
    // physics step between them.
    eng::Collider2D& body = *controller().player->gameObject().getComponent<eng::Collider2D>();
    trigger(0).onTriggerEnter2D(body);
    trigger(1).onTriggerEnter2D(body);
    EXPECT_FALSE(trigger(0).activaed);
    EXPECT_TRUE(trigger(1).activaed) << "the second stays armed";
    // Longer than the 3.9 s of a whole sequence, so a wrongly started second one would have added
    // its stage by now.
    runFor(4.5);
    EXPECT_EQ(stages().activeStage, 2) << "one stage more, not two";
    EXPECT_EQ(sword().length, 2);
}

TEST_F(SwordCourseFixture, HomeDuringAnEndSequenceLetsItFinish) {
    openGame();
    startPlaying();
    touchGoal();
    runFor(1.0);
    // Pressed between the dragon's line at 0.5 s and the fire at 1.5 s, while the sequence still
    // has its main effects ahead of it.
    click("Home");
    runFor(0.6);
    EXPECT_TRUE(R57::MainMgr::CompareState(MAIN_STATE::MENU));
    EXPECT_TRUE(shown(dragon().dragon_Fire.get())) << "the fire still comes";
    runFor(2.5);
    EXPECT_EQ(stages().activeStage, 2) << "the block is still added";
    EXPECT_EQ(sword().length, 2) << "and the sword still grows";
    EXPECT_TRUE(controller().getUseControl()) << "and control comes back";
    EXPECT_FALSE(stages().stage_Completed);
    EXPECT_FALSE(trigger(0).activaed) << "Home re-arms nothing";
}

TEST_F(SwordCourseFixture, TheLastStageEndsTheGameWithoutFireAndOpensTheResultOnce) {
    openGame(5);
    // Four growths bring the sword from form 1 to form 5, the form a player has on reaching the
    // fifth stage.
    for (int i = 1; i < 5; ++i) sword().Grow();
    startPlaying();
    engine->log().clearLines();
    touchGoal();
    // The verdict comes at the moment when the fire would start on an earlier stage.
    const double over = secondsUntil([&] { return R57::MainMgr::CompareState(MAIN_STATE::RESULT); });
    EXPECT_NEAR(over, 1.5, 0.05);
    EXPECT_EQ(logCount("游戏通关"), 1);
    EXPECT_FALSE(stages().stage_Completed) << "cleared right after the game's end";
    EXPECT_FALSE(shown(dragon().dragon_Fire.get()));
    // The state is already RESULT, so this call must neither log the end again nor queue another
    // popup. The three seconds run below leave time for a second popup to show itself.
    R57::MainMgr::Instance->Game_Over();  // a second end, as a second trigger would bring
    const double result = secondsUntil([&] { return resultShown(); });
    EXPECT_NEAR(result, 1.35, 0.05) << "one second, then the fade's first half";
    EXPECT_TRUE(logged("changeState3"));
    runFor(3.0);
    EXPECT_EQ(logCount("游戏通关"), 1) << "the second end changed nothing";
    EXPECT_EQ(logCount("changeState3"), 1) << "one result popup";
    EXPECT_FALSE(shown(dragon().dragon_Fire.get())) << "no fire on the last stage";
    EXPECT_EQ(sword().length, 5) << "no growth";
    EXPECT_EQ(stages().activeStage, 5);
}

TEST_F(SwordCourseFixture, NewGameAfterTheResultArmsEveryTriggerAndShowsTheFirstForm) {
    openGame(5);
    for (int i = 1; i < 5; ++i) sword().Grow();
    startPlaying();
    touchGoal();
    ASSERT_GT(secondsUntil([&] { return resultShown(); }), 0);
    // Only the goal's own trigger was spent by playing. Spending another by hand shows that a new
    // game arms the whole list and not just the one that fired.
    trigger(1).activaed = false;
    click("NewGame");
    EXPECT_TRUE(R57::MainMgr::CompareState(MAIN_STATE::NONE));
    // One second outlasts the 0.9 s fade, so what follows is checked after the reset at its
    // middle.
    runFor(1.0);
    for (std::size_t i = 0; i < dragon().triggers.size(); ++i) EXPECT_TRUE(trigger(i).activaed) << "trigger " << i;
    EXPECT_EQ(sword().length, 1);
    EXPECT_EQ(R57::MainUI::Instance->text_Length->text, "1");
    EXPECT_EQ(stages().activeStage, 1);
    EXPECT_EQ(stages().DragonRoom->transform().position(), Vec3(30, 0, 0));
    EXPECT_FALSE(resultShown());
    for (const auto& c : stages().checkPoints) EXPECT_FALSE(shown(c->particle.get())) << "marks off";
}

TEST_F(SwordCourseFixture, ACheckpointTouchedByTheCharacterShowsItsMarkAndBecomesCurrent) {
    openGame();
    startPlaying();
    R57::CheckPointItem& second = *stages().checkPoints.at(1);
    EXPECT_FALSE(shown(second.particle.get()));
    // The character is placed on the checkpoint and the frames are left to find the contact,
    // unlike the transfer test, which calls SetCheckPoint itself.
    putPlayer(second.Position());
    frames(2);
    EXPECT_TRUE(shown(second.particle.get()));
    EXPECT_EQ(controller().checkPoint_Curr.get(), &second);
    click("Home");
    runFor(1.0);
    EXPECT_FALSE(shown(second.particle.get())) << "the menu's reset hides every mark";
}

}  // namespace

namespace {

// The last stage's guard clears at the game's end while the dragon still speaks; nothing may
// give control back or carry the character off before the result.
TEST_F(SwordCourseFixture, AfterTheLastVerdictNoReturnOrTransferGivesControlBack) {
    openGame(5);
    startPlaying();
    touchGoal();
    ASSERT_GT(secondsUntil([&] { return R57::MainMgr::CompareState(MAIN_STATE::RESULT); }), 0);
    // This makes sure the test is in the gap it is about: with the end sequence's guard already
    // down, something else has to refuse the reset and the transfer below.
    ASSERT_FALSE(stages().stage_Completed);
    const Vec3 before = playerAt();
    click("Reset");
    stages().Next_CheckPoint();
    // Long enough for an unwanted fade to finish in 0.9 s and hand control back, and for the
    // result to open at about 1.35 s.
    runFor(1.5);
    EXPECT_FALSE(controller().getUseControl());
    expectNear(playerAt(), before, "the character stays before the dragon", 0.3f);
    click("NewGame");
    runFor(1.0);
    click("Start");
    EXPECT_TRUE(controller().getUseControl()) << "a new game plays again";
}

}  // namespace

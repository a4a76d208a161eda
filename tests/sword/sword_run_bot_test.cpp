// The proof that the course can be played through and that each stage asks for its blade: bots
// hold only the four on-screen control flags, from "Start" to the result popup. The skilled
// one clears every stage one after another, at the frame rates of slow and fast screens alike;
// a fixed pattern gets nowhere far; a newcomer clears the first stage; and no stage lets the
// skilled bot through with the blade of the stage before.
//
// Each run prints one line, "swordbot policy=P stages_cleared=N seconds=S", where S is the game
// time from "Start" to the last stage cleared (or to giving up when none was), and each stage
// one line "swordbot policy=skilled form=K stage=K passable_with_previous_form=0|1".
#include <gtest/gtest.h>

#include <cstdio>

#include "SwordCourseFixture.h"
#include "SwordPlayerPolicies.h"
#include "SwordRunBot.h"

namespace {

void printRun(const char* policy, const SwordRunResult& run) {
    double seconds = run.gameSeconds;
    if (run.stagesCleared() > 0 && !run.finished) {
        seconds = 0;
        for (double s : run.stageSeconds) seconds += s;
    }
    std::printf("swordbot policy=%s stages_cleared=%d seconds=%.1f\n", policy, run.stagesCleared(), seconds);
}

TEST_F(SwordCourseFixture, ABotClearsAWholeRunWithTheFourControlsOnly) {
    for (const double hz : {60.0, 30.0, 144.0}) {
        freshEngine();
        openGame(1);
        const double dt = 1.0 / hz;
        const SwordRunResult run = SwordRunBot::play(*engine, [this, dt] { frames(1, dt); });
        for (std::size_t i = 0; i < run.stageSeconds.size(); ++i)
            std::printf("%.0f Hz, stage %zu: %.1f s of game time\n", hz, i + 1, run.stageSeconds[i]);
        std::printf("%.0f Hz, whole run: %.1f s of game time, %ld frames\n", hz, run.gameSeconds, run.frames);
        if (hz == 60.0) printRun("skilled", run);
        ASSERT_TRUE(run.finished) << hz << " Hz: stuck on " << run.stuckAt;
        EXPECT_EQ(run.stageSeconds.size(), 5u) << hz << " Hz: every stage, one after another";
        EXPECT_EQ(R57::StageMgr::Instance->activeStage, 5);
        EXPECT_EQ(sword().length, 5);
        EXPECT_TRUE(R57::MainMgr::CompareState(R57::MAIN_STATE::RESULT));
    }
}

// Holding walking right and one swing button from the start: one swing, then a walk into the
// first pit it cannot leave.
TEST_F(SwordCourseFixture, AFixedPatternClearsNoMoreThanTwoStages) {
    SwordRunResult best;
    for (const bool swordLeft : {false, true}) {
        freshEngine();
        openGame(1);
        SwordPatternPolicy pattern(swordLeft);
        const SwordRunResult run = SwordRunBot::play(*engine, [this] { frames(1); }, pattern, 120);
        if (run.stagesCleared() >= best.stagesCleared()) best = run;
        EXPECT_LE(run.stagesCleared(), 2) << (swordLeft ? "the left swing" : "the right swing");
    }
    printRun("pattern", best);
}

TEST_F(SwordCourseFixture, ANewcomerClearsTheFirstStageWithinNinetySeconds) {
    openGame(1);
    SwordNewcomerPolicy newcomer;
    const SwordRunResult run = SwordRunBot::play(*engine, [this] { frames(1); }, newcomer, 90);
    printRun("newcomer", run);
    ASSERT_GE(run.stagesCleared(), 1) << "stuck on " << run.stuckAt;
    EXPECT_LE(run.stageSeconds[0], 90);
}

// Stage k played from its first checkpoint by the skilled bot with the blade of form k - 1 (for
// the first stage: no swing at all, a walk) does not reach the dragon within a minute, also at
// the slow frames that help a swing most.
TEST_F(SwordCourseFixture, NoStageLetsThroughTheBladeOfTheStageBefore) {
    for (int stage = 1; stage <= 5; ++stage) {
      for (const double hz : {60.0, 30.0}) {
        freshEngine();
        openGame(stage);
        for (int form = 2; form < stage; ++form) sword().Grow();
        if (stage == 1) controller().sword_Torque = 0;
        startPlaying();
        putPlayer(stages().checkPoints.at(static_cast<std::size_t>(2 * (stage - 1)))->Position());
        frames(2);
        SwordCoursePolicy skilled;
        skilled.restart(engine->time().time(), {playerAt().x, playerAt().y});
        const double start = engine->time().time();
        while (!stages().stage_Completed && engine->time().time() - start < 60) {
            SwordRunBot::press(skilled.decide(engine->time().time(), {playerAt().x, playerAt().y}));
            frames(1, 1.0 / hz);
        }
        SwordRunBot::press({});
        const bool passed = stages().stage_Completed;
        if (hz == 60.0)
            std::printf("swordbot policy=skilled form=%d stage=%d passable_with_previous_form=%d\n", stage, stage, passed ? 1 : 0);
        EXPECT_FALSE(passed) << "stage " << stage << " with form " << stage - 1 << " at " << hz << " Hz, stopped at x = "
                             << playerAt().x;
      }
    }
}

}  // namespace

// The proof that the course can be played through: a bot holds only the four on-screen control
// flags, from "Start" to the result popup, and clears every stage one after another.
#include <gtest/gtest.h>

#include <cstdio>

#include "SwordCourseFixture.h"
#include "SwordRunBot.h"

namespace {

TEST_F(SwordCourseFixture, ABotClearsAWholeRunWithTheFourControlsOnly) {
    openGame(1);
    const SwordRunResult run = SwordRunBot::play(*engine, [this] { frames(1); });
    for (std::size_t i = 0; i < run.stageSeconds.size(); ++i)
        std::printf("stage %zu: %.1f s of game time\n", i + 1, run.stageSeconds[i]);
    std::printf("whole run: %.1f s of game time, %ld frames\n", run.gameSeconds, run.frames);
    ASSERT_TRUE(run.finished) << "stuck on " << run.stuckAt;
    EXPECT_EQ(run.stageSeconds.size(), 5u) << "every stage, one after another";
    EXPECT_EQ(R57::StageMgr::Instance->activeStage, 5);
    EXPECT_EQ(sword().length, 5);
    EXPECT_TRUE(R57::MainMgr::CompareState(R57::MAIN_STATE::RESULT));
}

}  // namespace

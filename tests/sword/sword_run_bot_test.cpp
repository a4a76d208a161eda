// The proof that the course can be played through: a bot holds only the four on-screen control
// flags, from "Start" to the result popup, and clears every stage one after another, at the
// frame rates of slow and fast screens alike.
#include <gtest/gtest.h>

#include <cstdio>

#include "SwordCourseFixture.h"
#include "SwordRunBot.h"
#include "scenes/SwordStripLayout.h"

namespace {

TEST_F(SwordCourseFixture, ABotClearsAWholeRunWithTheFourControlsOnly) {
    for (const double hz : {60.0, 30.0, 144.0}) {
        freshEngine();
        openGame(1);
        const double dt = 1.0 / hz;
        const SwordRunResult run = SwordRunBot::play(*engine, [this, dt] { frames(1, dt); });
        for (std::size_t i = 0; i < run.stageSeconds.size(); ++i)
            std::printf("%.0f Hz, stage %zu: %.1f s of game time\n", hz, i + 1, run.stageSeconds[i]);
        std::printf("%.0f Hz, whole run: %.1f s of game time, %ld frames\n", hz, run.gameSeconds, run.frames);
        ASSERT_TRUE(run.finished) << hz << " Hz: stuck on " << run.stuckAt;
        const std::size_t stages = scenes::loadSwordStrip(engine->resources(), engine->log()).blocks.size();
        EXPECT_EQ(run.stageSeconds.size(), stages) << hz << " Hz: every stage, one after another";
        EXPECT_EQ(R57::StageMgr::Instance->activeStage, static_cast<int>(stages));
        EXPECT_EQ(sword().length, 5);
        EXPECT_TRUE(R57::MainMgr::CompareState(R57::MAIN_STATE::RESULT));
    }
}

}  // namespace

// Every level of both modes can be completed within its time by a simple driver that uses
// only the buttons and the vehicle's controls.
#include <gtest/gtest.h>

#include "JeepDriveBot.h"
#include "JeepSceneFixture.h"

namespace {

class JeepEveryLevel : public JeepSceneFixture {
protected:
    template <class Mode>
    void driveAll(int mode) {
        for (int level = 0; level < 10; ++level) {
            openGameplay(mode, level);
            const JeepDriveResult r = JeepDriveBot::drive<Mode>(*engine, level, 1.0 / 30.0,
                                                                [this](double dt) { frames(1, dt); });
            EXPECT_TRUE(r.completed) << "mode " << mode << " level " << level << ": " << r.stopsReached << " of "
                                     << r.stopCount << " stops in " << r.gameSeconds << " s of " << r.timeLimit
                                     << (r.failed ? " (timed out)" : "");
            EXPECT_LT(r.gameSeconds, r.timeLimit) << "mode " << mode << " level " << level;
            std::printf("[ drive    ] mode %d level %d: %.1f s of %.0f s, %d stops\n", mode, level, r.gameSeconds,
                        r.timeLimit, r.stopCount);
        }
    }
};

TEST_F(JeepEveryLevel, ModeOneLevelsCanBeCompletedInTime) { driveAll<N904::JeepMode1>(1); }
TEST_F(JeepEveryLevel, ModeTwoLevelsCanBeCompletedInTime) { driveAll<N904::JeepMode2>(2); }

}  // namespace

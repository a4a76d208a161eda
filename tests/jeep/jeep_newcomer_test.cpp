// The levels as someone new to them plays them: the newcomer driver, who reads only the screen,
// finishes the first levels of both modes with time to spare and has less and less to spare
// as the levels go on, and the chase camera never ends up inside the scenery on the way. One
// line per level, so that the curve can be read and compared from run to run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "JeepNewcomerBot.h"
#include "JeepSceneFixture.h"

namespace {

class JeepNewcomer : public JeepSceneFixture {
protected:
    template <class Mode>
    void playAll(int mode) {
        std::vector<float> left;
        for (int level = 0; level < 10; ++level) {
            // JEEP_NEWCOMER_LEVEL=L plays level L alone, for a look at one level.
            if (const char* only = std::getenv("JEEP_NEWCOMER_LEVEL"); only && std::atoi(only) != level + 1) {
                left.push_back(0);
                continue;
            }
            // Three tries, each starting to look a moment later; the middle one counts, so that
            // one unlucky bounce neither makes nor breaks a level.
            std::vector<JeepNewcomerResult> tries;
            for (double firstLook : {0.0, 0.13, 0.27}) {
                openGameplay(mode, level);
                tries.push_back(JeepNewcomerBot::play<Mode>(*engine, level, 1.0 / 30.0,
                                                            [this](double dt) { frames(1, dt); }, firstLook));
            }
            std::sort(tries.begin(), tries.end(), [](const auto& a, const auto& b) { return a.timeLeft < b.timeLeft; });
            JeepNewcomerResult r = tries[1];
            for (const JeepNewcomerResult& t : tries) r.cameraInsideFrames = std::max(r.cameraInsideFrames, t.cameraInsideFrames);
            std::printf("newcomer mode=%d level=%d finished=%d time_left=%.2f camera_inside_frames=%d\n", mode, level + 1,
                        r.finished ? 1 : 0, r.timeLeft, r.cameraInsideFrames);
            if (std::getenv("JEEP_NEWCOMER_DETAIL"))
                for (const JeepNewcomerResult& t : tries)
                    std::printf("  try: %s in %.1f s\n", t.finished ? "finished" : t.inWater ? "in the water" : "out of time",
                                t.gameSeconds);
            EXPECT_EQ(r.cameraInsideFrames, 0) << "mode " << mode << " level " << level + 1;
            if (level < 3) {
                EXPECT_TRUE(r.finished) << "mode " << mode << " level " << level + 1;
                EXPECT_GE(r.timeLeft, 0.25f) << "mode " << mode << " level " << level + 1;
            }
            left.push_back(r.timeLeft);
        }
        // The curve falls: each level leaves no more time than the one before it, give or take
        // a little, and the last leaves clearly less than the first.
        for (int level = 1; level < 10; ++level)
            EXPECT_LE(left[level], left[level - 1] + 0.06f) << "mode " << mode << " level " << level + 1;
        EXPECT_LT(left[9], left[0] - 0.2f) << "mode " << mode;
    }
};

TEST_F(JeepNewcomer, ModeOneGetsHarderLevelByLevelFromAFairStart) { playAll<N904::JeepMode1>(1); }
TEST_F(JeepNewcomer, ModeTwoGetsHarderLevelByLevelFromAFairStart) { playAll<N904::JeepMode2>(2); }

}  // namespace

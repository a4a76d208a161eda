// Every level of both modes can be completed within its time by a simple driver that uses
// only the buttons and the vehicle's controls.
#include <gtest/gtest.h>

#include "JeepDriveBot.h"
#include "jeep/CheckpointManager.h"
#include "JeepSceneFixture.h"

namespace {

class JeepEveryLevel : public JeepSceneFixture {
protected:
    // Mode supplies the level count and the bot's driving rules, and Checkpoints is the type of
    // the respawn list to look up. Both must belong to the scene that the number in mode opens,
    // since nothing here checks that they match.
    template <class Mode, class Checkpoints>
    void driveAll(int mode) {
        const int levels = JeepDriveBot::levelCount(*engine, mode);
        // A wrong count is reported without ending the run, so the levels that were found are
        // still driven.
        EXPECT_EQ(levels, Mode::levelCount) << "mode " << mode << ": the level list holds every level";
        for (int level = 0; level < levels; ++level) {
            openGameplay(mode, level);
            // Opening a level loads its scene anew, so the list is looked up after that, and its
            // index is read before the bot moves.
            auto& respawn = first<Checkpoints>();
            const int firstCheckpoint = respawn.currentCheckpointIndex;
            // The bot advances the game through this callback, one frame of a thirtieth of a
            // second at a time.
            const JeepDriveResult r = JeepDriveBot::drive<Mode>(*engine, level, 1.0 / 30.0,
                                                                [this](double dt) { frames(1, dt); });
            EXPECT_TRUE(r.completed) << "mode " << mode << " level " << level << ": " << r.stopsReached << " of "
                                     << r.stopCount << " stops in " << r.gameSeconds << " s of " << r.timeLimit
                                     << (r.failed ? " (timed out)" : "");
            EXPECT_LT(r.gameSeconds, r.timeLimit) << "mode " << mode << " level " << level;
            // Every checkpoint of the level lies on the way, in the order of the respawn list.
            const int lastCheckpoint = static_cast<int>(at("Levels/Level" + std::to_string(level + 1) + "/Checkpoints")
                                                            .transform()
                                                            .children()
                                                            .size()) - 1;
            // The index runs through one list for the whole mode. If a level starts at 17 and has
            // 6 checkpoints, it must end at 17 + 5 = 22; a skipped checkpoint leaves it short.
            EXPECT_EQ(respawn.currentCheckpointIndex, firstCheckpoint + lastCheckpoint)
                << "mode " << mode << " level " << level;
            // Compares addresses, so the starting index is known to belong to this level and not
            // merely to lie the right distance from the end.
            EXPECT_EQ(respawn.checkpoints[firstCheckpoint].get(),
                      &at("Levels/Level" + std::to_string(level + 1) + "/Checkpoints/Checkpoint1"));
            std::printf("[ drive    ] mode %d level %d: %.1f s of %.0f s, %d stops\n", mode, level, r.gameSeconds,
                        r.timeLimit, r.stopCount);
        }
    }
};

// The numbering crosses over: mode one respawns through CheckpointManager2 and mode two through
// CheckpointManager.
TEST_F(JeepEveryLevel, ModeOneLevelsCanBeCompletedInTime) { driveAll<N904::JeepMode1, CheckpointManager2>(1); }
TEST_F(JeepEveryLevel, ModeTwoLevelsCanBeCompletedInTime) { driveAll<N904::JeepMode2, CheckpointManager>(2); }

}  // namespace

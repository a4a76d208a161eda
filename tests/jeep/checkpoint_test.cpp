// Checkpoints and water in the real gameplay scenes: where a respawn or a skip puts the
// vehicle, what the checkpoint triggers count, and how water fails a level.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Button.h"
#include "jeep/CheckpointManager.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "jeep/checkpointcount.h"
#include "JeepSceneFixture.h"

namespace {

class JeepCheckpoints : public JeepSceneFixture {
protected:
    eng::Rigidbody& body() { return *vehicle().getComponent<eng::Rigidbody>(); }
    // As a player would be: rolling and turning somewhere along the way.
    void setMoving() {
        body().setVelocity({3, 0, 4});
        body().setAngularVelocity({0, 1, 0});
    }
    void timeOut(float& levelTime) {
        levelTime = 0.01f;
        frames(2);
        ASSERT_TRUE(shown("Canvas/LevelFailPanel"));
        ASSERT_EQ(timeScale(), 0.0f);
    }
    // The vehicle sits on `target`, stopped.
    void expectStoppedOn(const eng::GameObject& target, const std::string& what) {
        EXPECT_LT(eng::distance(vehicle().transform().position(), target.transform().position()), 1e-3f) << what;
        const eng::Vec3 f = vehicle().transform().forward(), g = target.transform().forward();
        EXPECT_GT(eng::dot(f, g), 0.9999f) << what << ": the vehicle does not face the checkpoint's way";
        EXPECT_LT(body().velocity().length(), 1e-3f) << what;
        EXPECT_LT(body().angularVelocity().length(), 1e-3f) << what;
    }
    // A contact of the vehicle with a checkpoint trigger of the played level.
    template <class Count>
    void pass(int level, int checkpoint) {
        const std::string path =
            "Levels/Level" + std::to_string(level + 1) + "/Checkpoints/Checkpoint" + std::to_string(checkpoint) + "/Gate";
        auto* trigger = at(path).getComponent<Count>();
        ASSERT_NE(trigger, nullptr) << path;
        trigger->onTriggerEnter(*vehicle().getComponent<eng::Collider>());
    }
    int errorLines() const {
        int n = 0;
        for (const auto& line : engine->log().lines()) n += line.kind == eng::LogKind::Error;
        return n;
    }

};

// Respawn after a time-out and skip, from the level's first entry and after contacts.
TEST_F(JeepCheckpoints, RespawnAndSkipUseTheLevelsEntryOfTheCheckpointList) {
    struct Case {
        int mode;
        int level;
        int contacts;
        int index;     // after the contacts
        int respawn;   // entry a respawn puts the vehicle on
        int skip;      // entry a skip puts it on
    };
    for (const Case c : {Case{1, 3, 0, 17, 17, 18}, Case{2, 3, 2, 20, 20, 21}, Case{1, 9, 1, 82, 82, 83},
                         Case{2, 9, 0, 76, 76, 77}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        drive(c.mode, c.level);
        auto run = [&](auto& manager, auto& controller, auto countTag) {
            using Count = typename decltype(countTag)::type;
            EXPECT_EQ(manager.currentCheckpointIndex, c.respawn - c.contacts);
            for (int k = 0; k < c.contacts; ++k) pass<Count>(c.level, k + 2);
            ASSERT_EQ(manager.currentCheckpointIndex, c.index);

            // Two skips in a row go to the same point and touch nothing else.
            const float timeBefore = controller.currentLevelTime;
            for (int k = 0; k < 2; ++k) {
                setMoving();
                click("Canvas/HUD/SkipButton");
                expectStoppedOn(*manager.checkpoints[c.skip], "skip " + std::to_string(k + 1));
                frames(3);  // physics sees where the vehicle now is
                EXPECT_EQ(manager.currentCheckpointIndex, c.index);
            }
            EXPECT_NEAR(controller.currentLevelTime, timeBefore, 0.2f);
            EXPECT_EQ(timeScale(), 1.0f);

            timeOut(controller.currentLevelTime);
            setMoving();
            click("Canvas/LevelFailPanel/RespawnOffer/RespawnButton");
            expectStoppedOn(*manager.checkpoints[c.respawn], "respawn");
            EXPECT_NEAR(controller.currentLevelTime, 100.0f, 0.05f);
            EXPECT_FALSE(shown("Canvas/LevelFailPanel"));
            EXPECT_EQ(timeScale(), 1.0f);
            frames(3);
            EXPECT_EQ(manager.currentCheckpointIndex, c.index) << "put back on a checkpoint is no new passage";
        };
        if (c.mode == 1)
            run(first<CheckpointManager2>(), first<N904::KVRT_GameplayJeep1>(), std::type_identity<checkpointcount2>{});
        else
            run(first<CheckpointManager>(), first<N904::KVRT_GameplayJeep2>(), std::type_identity<checkpointcount>{});
    }
}

// A level outside the table: the index starts at -1, a respawn uses entry 0 and the first
// contact makes the index 0.
TEST_F(JeepCheckpoints, ALevelOutsideTheTableStartsBeforeTheFirstEntry) {
    drive(2, 4);
    auto& manager = first<CheckpointManager>();
    first<N904::KVRT_GameplayJeep2>().currentLevel = 10;
    manager.start();
    EXPECT_EQ(manager.currentCheckpointIndex, -1);
    timeOut(first<N904::KVRT_GameplayJeep2>().currentLevelTime);
    setMoving();
    click("Canvas/LevelFailPanel/RespawnOffer/RespawnButton");
    expectStoppedOn(*manager.checkpoints[0], "respawn at -1");
    pass<checkpointcount>(4, 2);
    EXPECT_EQ(manager.currentCheckpointIndex, 0);
}

// The pulse of constraints that settles the vehicle leaves it free to drive and turn.
TEST_F(JeepCheckpoints, ARespawnedVehicleIsFreeToDriveOn) {
    drive(1, 2);
    auto& manager = first<CheckpointManager2>();
    timeOut(first<N904::KVRT_GameplayJeep1>().currentLevelTime);
    click("Canvas/LevelFailPanel/RespawnOffer/RespawnButton");
    EXPECT_EQ(body().constraints(), eng::RigidbodyConstraints::None);
    EXPECT_FALSE(body().freezeRotation());
    EXPECT_FALSE(body().isKinematic());

    const eng::Vec3 start = vehicle().transform().position();
    const eng::Vec3 heading = vehicle().transform().forward();
    engine->input().queueKey(eng::Key::Up, true);
    engine->input().queueKey(eng::Key::Right, true);
    runFor(2.5);
    engine->input().queueKey(eng::Key::Up, false);
    engine->input().queueKey(eng::Key::Right, false);
    EXPECT_GT(eng::distance(vehicle().transform().position(), start), 3.0f) << "the vehicle does not drive";
    EXPECT_LT(eng::dot(vehicle().transform().forward(), heading), 0.99f) << "the vehicle does not turn";
    EXPECT_EQ(manager.currentCheckpointIndex, 11) << "driving off the respawn point is no checkpoint";
}

// More contacts than entries, or a skip from the last entry: the vehicle stays, an error line
// says why, and a respawn still grants its time and closes the failure panel.
TEST_F(JeepCheckpoints, AnIndexOutsideTheListLeavesTheVehicleWhereItIs) {
    drive(1, 9);
    auto& manager = first<CheckpointManager2>();
    auto& controller = first<N904::KVRT_GameplayJeep1>();
    const int last = static_cast<int>(manager.checkpoints.size()) - 1;
    ASSERT_GE(last, 81);

    manager.currentCheckpointIndex = last;
    const eng::Vec3 before = vehicle().transform().position();
    int errors = errorLines();
    click("Canvas/HUD/SkipButton");
    EXPECT_LT(eng::distance(vehicle().transform().position(), before), 1e-3f);
    EXPECT_EQ(errorLines(), errors + 1);

    manager.currentCheckpointIndex = last + 1;
    timeOut(controller.currentLevelTime);
    errors = errorLines();
    click("Canvas/LevelFailPanel/RespawnOffer/RespawnButton");
    EXPECT_LT(eng::distance(vehicle().transform().position(), before), 0.2f);
    EXPECT_EQ(errorLines(), errors + 1);
    EXPECT_NEAR(controller.currentLevelTime, 100.0f, 0.05f);
    EXPECT_FALSE(shown("Canvas/LevelFailPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
}

// Physics reports the contacts: a vehicle driven into a checkpoint, then put through it twice.
TEST_F(JeepCheckpoints, EveryPassageThroughACheckpointTriggerCounts) {
    drive(1, 1);
    auto& manager = first<CheckpointManager2>();
    ASSERT_EQ(manager.currentCheckpointIndex, 5);
    engine->input().queueKey(eng::Key::Up, true);
    for (int guard = 0; guard < 20 * 60 && manager.currentCheckpointIndex == 5; ++guard) frames(1);
    engine->input().queueKey(eng::Key::Up, false);
    EXPECT_EQ(manager.currentCheckpointIndex, 6) << "driving along the way does not reach the second checkpoint";
    EXPECT_LT(eng::distance(vehicle().transform().position(), at("Levels/Level2/Checkpoints/Checkpoint2/Gate").transform().position()),
              4.0f)
        << "counted away from the checkpoint's gate";

    eng::GameObject& checkpoint = at("Levels/Level2/Checkpoints/Checkpoint3/Gate");
    eng::GameObject& away = at("Levels/Level2/SpawnPoint");
    for (int expected : {7, 8}) {
        vehicle().transform().setPosition(checkpoint.transform().position());
        body().setVelocity(eng::Vec3::zero());
        frames(5);
        EXPECT_EQ(manager.currentCheckpointIndex, expected);
        vehicle().transform().setPosition(away.transform().position());
        frames(5);
    }
    EXPECT_EQ(manager.currentCheckpointIndex, 8) << "leaving a checkpoint counts nothing";
}

// Water fails the level at once and silently, in both modes.
TEST_F(JeepCheckpoints, WaterFailsTheLevelWithoutSound) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        drive(mode, 4);
        engine->prefs().deleteKey("isRestarted");
        engine->log().clearLines();
        ASSERT_TRUE(exists("Levels/Level5/Water/Pond1"));
        vehicle().transform().setPosition(at("Levels/Level5/Water/Pond1").transform().position() + eng::Vec3{0, 1, 0});
        body().setVelocity(eng::Vec3::zero());
        frames(3);
        EXPECT_TRUE(shown("Canvas/LevelFailPanel"));
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_EQ(logCount("level Failed in water detector"), 1);
        EXPECT_EQ(logCount("Timescale 0f in waterDetector"), 1);
        EXPECT_EQ(logCount("changeState3"), 1);
        EXPECT_EQ(logCount("level Failed in GAmeplay"), 0);
        for (const char* source : {"SoundManager/MusicSource", "SoundManager/SoundSource"}) {
            auto clip = at(source).getComponent<eng::AudioSource>()->playingClip();
            EXPECT_TRUE(!clip || clip->name != "LevelFail") << source;
        }
        EXPECT_FALSE(engine->prefs().hasKey("isRestarted"));
        // Sitting in the water while frozen fails nothing more.
        frames(10);
        EXPECT_EQ(logCount("level Failed in water detector"), 1);
    }
}

}  // namespace

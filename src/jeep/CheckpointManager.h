#pragma once
// Checkpoint respawn of a jeep mode: after a failure a rewarded video puts the vehicle back at
// the last checkpoint passed with 100 seconds more; another moves it on to the next one.
// `CheckpointManager2` serves mode 1, `CheckpointManager` mode 2; one implementation.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "jeep/KVRT_GameplayJeep.h"

namespace eng { class Rigidbody; }

// Index in `checkpoints` of each level's first respawn point.
struct CheckpointsMode1 {
    using Gameplay = N904::KVRT_GameplayJeep1;
    static constexpr std::array<int, N904::kJeepLevelCount> firstCheckpoint{0, 5, 11, 17, 25, 33, 43, 53, 65, 81};
};
struct CheckpointsMode2 {
    using Gameplay = N904::KVRT_GameplayJeep2;
    static constexpr std::array<int, N904::kJeepLevelCount> firstCheckpoint{0, 6, 13, 18, 23, 31, 39, 50, 61, 76};
};

// The first respawn point of `level`, or -1 for a level outside 0-9.
template <class Mode>
constexpr int firstCheckpointOf(int level) {
    return level >= 0 && level < static_cast<int>(Mode::firstCheckpoint.size()) ? Mode::firstCheckpoint[level] : -1;
}

template <class Mode>
class CheckpointManagerBase : public eng::Behaviour {
public:
    static constexpr float kRespawnBonusSeconds = 100.0f;

    eng::Ref<eng::GameObject> playerTransform;
    std::vector<eng::Ref<eng::GameObject>> checkpoints;
    int currentCheckpointIndex = -1;
    eng::Ref<eng::GameObject> gameoverpanel;
    eng::Ref<eng::GameObject> resumepanel;

    void start() override;
    void Respawn();
    void nextpoint();
    void canelresume();

private:
    // Puts the vehicle on checkpoint `index`, stopped; false when there is no such entry.
    bool placeVehicle(int index);

    eng::Ref<eng::Rigidbody> playerRigidbody;
};

class CheckpointManager2 : public CheckpointManagerBase<CheckpointsMode1> {};
class CheckpointManager : public CheckpointManagerBase<CheckpointsMode2> {};

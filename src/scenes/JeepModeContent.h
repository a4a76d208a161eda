/*
 * Maps a mode to its concrete classes at compile time, so that templates such as JeepLevels can be
 * written once for both modes.
 */
#pragma once
// What a jeep level scene holds in each mode: its controller, route, stop, checkpoint and speed
// classes.

#include "engine/core/GameObject.h"
#include "jeep/CheckpointManager.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_DestinationScript.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "jeep/KVRT_StopHandlerScript.h"
#include "jeep/checkpointcount.h"
#include "rewards/GetSpeed.h"

namespace scenes {

// Left without a definition, so using a mode that has no specialisation below fails to compile.
template <class Mode>
struct JeepModeContent;

template <>
struct JeepModeContent<N904::JeepMode1> {
    using Controller = N904::KVRT_GameplayJeep1;
    using Route = N904::KVRT_StopHandlerScriptJeep1;
    using Destination = N904::KVRT_DestinationScriptJeep1;
    using Checkpoints = CheckpointManager2;
    using CheckpointTable = CheckpointsMode1;
    using SpeedBoost = GetSpeed;
    static constexpr int mode = 1;
    // The two counting components name their manager field differently, so the assignment is
    // wrapped here and callers need not know the mode.
    static void countFor(Checkpoints& manager, eng::GameObject& gate) {
        gate.addComponent<checkpointcount2>().checkpointManager2 = &manager;
    }
};

// The checkpoint classes' numbers do not follow the mode: this mode takes the unnumbered ones,
// while mode 1 takes those ending in 2.
template <>
struct JeepModeContent<N904::JeepMode2> {
    using Controller = N904::KVRT_GameplayJeep2;
    using Route = N904::KVRT_StopHandlerScriptJeep2;
    using Destination = N904::KVRT_DestinationScriptJeep2;
    using Checkpoints = CheckpointManager;
    using CheckpointTable = CheckpointsMode2;
    using SpeedBoost = GetSpeed2;
    static constexpr int mode = 2;
    static void countFor(Checkpoints& manager, eng::GameObject& gate) {
        gate.addComponent<checkpointcount>().checkpointManager = &manager;
    }
};

}  // namespace scenes

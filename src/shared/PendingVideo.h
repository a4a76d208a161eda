#pragma once
// The reward event that every host bridge of a run shares. Bridges live and die with their
// screens, but a rewarded video asked for on one screen may end after the player has gone on
// to the next: its callback must still run there, through the bridge that now holds the slot.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"

namespace eng { class Engine; }

class PendingVideo : public eng::Subsystem {
public:
    explicit PendingVideo(eng::Engine&) {}
    std::shared_ptr<eng::Event<>> rewardEvent = std::make_shared<eng::Event<>>();
};

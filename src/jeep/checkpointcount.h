#pragma once
// A checkpoint trigger: every contact with the player moves its manager's index on by one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "jeep/CheckpointManager.h"

class checkpointcount : public eng::Behaviour {
public:
    eng::Ref<CheckpointManager> checkpointManager;
    void onTriggerEnter(eng::Collider& other) override;
};

class checkpointcount2 : public eng::Behaviour {
public:
    eng::Ref<CheckpointManager2> checkpointManager2;
    void onTriggerEnter(eng::Collider& other) override;
};

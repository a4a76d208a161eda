#pragma once
// One stop of a time trial: a trigger that tells its trial when the player's vehicle drives
// into it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class TrialRun;

class TrialStop : public eng::Behaviour {
public:
    eng::Ref<TrialRun> trial;
    int index = 0;  // 0-based place in the route

    void onTriggerEnter(eng::Collider& other) override;
};

#pragma once
// Receives the host's messages. "RewardSuccess" fires the bridge's reward event, which runs
// the callback of the pending rewarded video. The receiver lives from its first scene to the
// end of the run.
//
// With the run's developer switch on, the Delete key wipes the whole preference store.

#include "engine/core/Behaviour.h"

class RewardNode : public eng::Behaviour {
public:
    void start() override;
    void update() override;
    void RewardSuccess();

private:
    // The developer's reset, out of the frame's way.
    [[gnu::cold, gnu::noinline]] void resetStore();
};

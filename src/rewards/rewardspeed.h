#pragma once
// A speed pickup in a level: driving into it freezes the game and offers a rewarded video
// that makes the touch throttle 20 times stronger for the rest of the run.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Text; }

class rewardspeed : public eng::Behaviour {
public:
    static constexpr float kThrottleFactor = 20.0f;

    eng::Ref<eng::GameObject> rewardpanel;
    eng::Ref<eng::GameObject> rewardspeeditem;
    eng::Ref<eng::Text> countdownText;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void getspeedreward();
    void canelspeedreward();
};

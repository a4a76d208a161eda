#pragma once
// Hides a reward-props object for 30 seconds of game time after any of its buttons is
// pressed; a press while the count runs hides it again but does not restart the count.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Button; }

class GameReward : public eng::Behaviour {
public:
    static constexpr float kHiddenSeconds = 30.0f;

    std::vector<eng::Ref<eng::Button>> btns;
    float time = 0;
    bool isShow = false;
    eng::Ref<eng::GameObject> RewardProps;

    void start() override;
    void update() override;

    void BtnTimeCloss();
};

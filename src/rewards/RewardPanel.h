#pragma once
// One reward panel. Each time it opens its close button hides, waits `delayTime` real seconds
// (when the controller delays close buttons) and pops in, so that a player sees the offer
// before the way out. A game grants what the panel offers by wiring `onReward` and
// `onDoubleReward`, fired when the single or the double reward's video has been watched.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class RewardPanel : public eng::Behaviour {
public:
    static constexpr float kButtonStartScale = 0.1f;
    static constexpr float kButtonStep = 0.1f;
    static constexpr float kButtonStepSeconds = 0.005f;  // real time

    int panelState = 1;
    bool isChangeState = true;
    eng::Ref<eng::GameObject> closeBtn;  // the child "CloseBtn" when not set
    float delayTime = 3.0f;              // real seconds
    eng::Event<> onReward;
    eng::Event<> onDoubleReward;

    void onEnable() override;

private:
    eng::Sequence ShowCloseBtnAni();
};

#pragma once
// The reward dialogs' controller: it owns a portrait and a landscape canvas of reward panels,
// uses the one that fits the screen, and holds the switch that every rewarded offer consults
// first, `isReward`, the host's answer when the controller's scene starts. Persistent; a later
// controller takes the slot and persists as well.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RewardCanvas;

class RewardController : public eng::Behaviour {
public:
    static eng::Ref<RewardController> Instance;

    bool isPortrait = true;
    bool isShowAni = true;     // animate panels and close buttons
    bool isDelayShows = true;  // show a panel's close button only after its delay
    bool isReward = false;
    eng::Ref<RewardCanvas> currentCanvas;

    void awake() override;
    void start() override;

    // Offers the panel named `rewardPanel`, or, with offers off (or no panel named, or state 1
    // on "vivo"), only reports `state` to the host.
    void ChangeThePanelState(int state, const std::optional<std::string>& rewardPanel);

private:
    void OnRewardCanvasInit();
};

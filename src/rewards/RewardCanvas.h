#pragma once
// One canvas of reward panels. Opening a panel by name pops it in over the backdrop (in real
// time, so it moves while the game is paused) and hides the others; its buttons close it or
// ask for a rewarded video, a single or a double reward.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RewardPanel;

class RewardCanvas : public eng::Behaviour {
public:
    // Pop-in: from a tenth of the size up past 1.2, then back down to about 1.
    static constexpr float kStartScale = 0.1f;
    static constexpr float kGrowStep = 0.075f;
    static constexpr float kShrinkStep = 0.05f;
    static constexpr float kStepSeconds = 0.01f;  // real time

    // The panels, identified by their object names. Empty counts as not set.
    std::vector<eng::Ref<eng::GameObject>> rewardPanels;

    void start() override;

    void ShowThisRewardPanel(const std::string& rewardPanel);
    void OnCloseBtnClick(RewardPanel& panel);
    void OnGetRewardBtnClick(RewardPanel& panel);
    void OnDoubleRewardBtnClick(RewardPanel& panel);

    // The backdrop behind the open panel: the child "RewardPanel".
    eng::GameObject* backdrop() const { return rewardPanel.get(); }

private:
    void OnRewardPanelInit();
    void requestReward(RewardPanel& panel, bool doubled);
    eng::Sequence ShowThisPanelAni(eng::Ref<eng::GameObject> panel);

    eng::Ref<eng::GameObject> rewardPanel;
};

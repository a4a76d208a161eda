#pragma once
// The free-coin and free-car offers: one persistent copy whose panels other screens open a
// second of game time after they ask.

#include "engine/core/Ref.h"
#include "shared/FreeRewardOffer.h"

class FreeGetReward : public FreeRewardOffer {
public:
    static eng::Ref<FreeGetReward> Instance;

    eng::Ref<eng::GameObject> RewardPanel;
    eng::Ref<eng::GameObject> FreeGetCoinPanel;
    eng::Ref<eng::GameObject> FreeGetCarPanel;

    void awake() override;
    void start() override;

    void FreeGetCoin() override;
    void FreeGetCar() override;
    void OpenCoinPanel();
    void OpenCarPanel();
    void ButtonOnGetCoin();
    void ButtonOnGetCar();
};

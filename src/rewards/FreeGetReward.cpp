#include "rewards/FreeGetReward.h"

#include "engine/core/Engine.h"
#include "rewards/unlockvehicle.h"
#include "shared/Constant.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/SingleInstance.h"

eng::Ref<FreeGetReward> FreeGetReward::Instance;

namespace {
constexpr float kPanelDelay = 1.0f;
}  // namespace

void FreeGetReward::awake() {
    if (!claimSingleInstance(Instance, *this)) return;
    live = Instance;
    eng::dontDestroyOnLoad(gameObject());
}

void FreeGetReward::start() {
    eng::setActive(RewardPanel.get(), false);
    eng::setActive(FreeGetCoinPanel.get(), false);
    eng::setActive(FreeGetCarPanel.get(), false);
}

// Game time: a caller that freezes the game right after asking sees the panel a second after
// the game runs again, in whatever scene is loaded then.
void FreeGetReward::FreeGetCoin() { invoke([this] { OpenCoinPanel(); }, kPanelDelay); }
void FreeGetReward::FreeGetCar() { invoke([this] { OpenCarPanel(); }, kPanelDelay); }

void FreeGetReward::OpenCoinPanel() {
    eng::setActive(RewardPanel.get(), true);
    eng::setActive(FreeGetCoinPanel.get(), true);
    eng::setActive(FreeGetCarPanel.get(), false);
}

void FreeGetReward::OpenCarPanel() {
    eng::setActive(RewardPanel.get(), true);
    eng::setActive(FreeGetCarPanel.get(), true);
    eng::setActive(FreeGetCoinPanel.get(), false);
}

void FreeGetReward::ButtonOnGetCoin() {
    Constant::instance->openVideo(
        [] { Constant::instance->showTip(localizedText(LangKeys::tipCoins)); });
}

void FreeGetReward::ButtonOnGetCar() { unlockvehicle::requestBonusVehicle(); }

#include "rewards/FreeGetReward.h"

#include "engine/core/Engine.h"
#include "rewards/unlockvehicle.h"
#include "shared/Constant.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/PrefKeys.h"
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
    // Nothing to offer a player who owns the car already.
    if (eng::prefs().getInt(PrefKeys::unlockcar, 0) == 1) return;
    eng::setActive(RewardPanel.get(), true);
    eng::setActive(FreeGetCarPanel.get(), true);
    eng::setActive(FreeGetCoinPanel.get(), false);
}

void FreeGetReward::ButtonOnGetCoin() {
    Constant::instance->openVideo(
        [] { Constant::instance->showTip(localizedText(LangKeys::tipCoins)); });
}

void FreeGetReward::ButtonOnGetCar() {
    // The offer is kept: once its video grants the car, the offer closes.
    unlockvehicle::requestBonusVehicle([self = eng::Ref<FreeGetReward>(this)] {
        if (!self) return;
        eng::setActive(self->FreeGetCarPanel.get(), false);
        if (!self->FreeGetCoinPanel || !self->FreeGetCoinPanel->activeSelf()) eng::setActive(self->RewardPanel.get(), false);
    });
}

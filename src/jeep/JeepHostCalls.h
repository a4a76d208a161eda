#pragma once
// How the jeep game reaches the host bridge, the ad hook and the free-reward offers. A scene
// that lacks one of them is mis-built: the call is logged as an error and the game goes on,
// rather than stopping on a missing object. A host call that throws is logged once as an
// exception and the step that made it goes on, so that a failing host never leaves a panel
// unshown or a flag unset.

#include <functional>

#include "shared/Constant.h"

namespace N904 {

// Constant::instance->changeState(state).
void reportState(HostState state);
// Constant::instance->openVideo(onWatched).
void requestRewardedVideo(std::function<void()> onWatched);
// Ads_Reward::Instance->OpenVideo(): the ad hook before a restart.
void openAdHook();
// FreeGetCar of the free-reward service, when one is loaded: it opens its free-car panel a
// second later. A scene opened without the start-up services simply has no such offer.
void offerFreeCar();

}  // namespace N904

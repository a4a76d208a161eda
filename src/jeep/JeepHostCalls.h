#pragma once
// How the jeep game reaches the ad hook and the free-reward offers, beside the host bridge's
// calls of shared/HostCalls.h. A scene that lacks one of them is mis-built: the call is logged
// as an error and the game goes on. A host call that throws is logged once and the step goes on.

#include "shared/HostCalls.h"

namespace N904 {

// Ads_Reward::Instance->OpenVideo(): the ad hook before a restart.
void openAdHook();
// FreeGetCar of the free-reward service, when one is loaded: it opens its free-car panel a
// second later. A scene opened without the start-up services simply has no such offer.
void offerFreeCar();

}  // namespace N904

/*
 * Forwards the ad hook and the free-car offer to their live service objects, each call wrapped in
 * guardedHostCall; a missing ad object is logged, a missing offer is skipped silently.
 */
#include "jeep/JeepHostCalls.h"

#include "engine/core/Engine.h"
#include "shared/Ads_Reward.h"
#include "shared/FreeRewardOffer.h"

namespace N904 {

void openAdHook() {
    if (Ads_Reward* ads = Ads_Reward::Instance.get()) {
        guardedHostCall("Ads_Reward.OpenVideo", [&] { ads->OpenVideo(); });
        return;
    }
    eng::log().error("No Ads_Reward is loaded; ad hook skipped");
}

void offerFreeCar() {
    if (FreeRewardOffer* offer = FreeRewardOffer::live.get()) guardedHostCall("FreeGetCar", [&] { offer->FreeGetCar(); });
}

}  // namespace N904

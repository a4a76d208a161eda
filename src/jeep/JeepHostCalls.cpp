#include "jeep/JeepHostCalls.h"

#include "engine/core/Engine.h"
#include "shared/Ads_Reward.h"
#include "shared/Constant.h"
#include "shared/FreeRewardOffer.h"

namespace N904 {

namespace {
template <class Call>
void guarded(const std::string& what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        eng::log().exception("The host failed in " + what + ": " + e.what(), what);
    } catch (...) {
        eng::log().exception("The host failed in " + what, what);
    }
}
}  // namespace

void reportState(HostState state) {
    const std::string number = std::to_string(static_cast<int>(state));
    if (Constant* bridge = Constant::instance.get()) {
        guarded("changeState(" + number + ")", [&] { bridge->changeState(state); });
        return;
    }
    eng::log().error("No host bridge (Constant) is loaded; state " + number + " not reported");
}

void requestRewardedVideo(std::function<void()> onWatched) {
    if (Constant* bridge = Constant::instance.get()) {
        guarded("openVideo", [&] { bridge->openVideo(std::move(onWatched)); });
        return;
    }
    eng::log().error("No host bridge (Constant) is loaded; rewarded video not requested");
}

void openAdHook() {
    if (Ads_Reward* ads = Ads_Reward::Instance.get()) {
        guarded("Ads_Reward.OpenVideo", [&] { ads->OpenVideo(); });
        return;
    }
    eng::log().error("No Ads_Reward is loaded; ad hook skipped");
}

void offerFreeCar() {
    if (FreeRewardOffer* offer = FreeRewardOffer::live.get()) guarded("FreeGetCar", [&] { offer->FreeGetCar(); });
}

}  // namespace N904

#include "jeep/JeepHostCalls.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "shared/Ads_Reward.h"
#include "shared/Constant.h"

namespace N904 {

void reportState(int state) {
    if (Constant* bridge = Constant::instance.get()) {
        bridge->changeState(state);
        return;
    }
    eng::log().error("No host bridge (Constant) is loaded; state " + std::to_string(state) + " not reported");
}

void requestRewardedVideo(std::function<void()> onWatched) {
    if (Constant* bridge = Constant::instance.get()) {
        bridge->openVideo(std::move(onWatched));
        return;
    }
    eng::log().error("No host bridge (Constant) is loaded; rewarded video not requested");
}

void openAdHook() {
    if (Ads_Reward* ads = Ads_Reward::Instance.get()) {
        ads->OpenVideo();
        return;
    }
    eng::log().error("No Ads_Reward is loaded; ad hook skipped");
}

void offerFreeCar() {
    // Found by its registered name, so the jeep game needs nothing of the rewards subsystem
    // but the operation's name.
    const eng::TypeInfo* type = eng::types().find("FreeGetReward");
    if (!type) return;
    for (eng::GameObject* o : eng::world().objects())
        for (const auto& c : o->components())
            if (c->alive() && type->isInstance(*c)) {
                if (const eng::OperationInfo* op = type->operation("FreeGetCar")) op->call(c.get(), {});
                return;
            }
}

}  // namespace N904

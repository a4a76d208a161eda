/*
 * Forwards state reports and rewarded-video requests to the Constant instance, looked up anew on
 * each call.
 */
#include "sword/MiniGameHost.h"

#include <string>

#include "engine/core/Engine.h"
#include "shared/Constant.h"

namespace R57 {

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
    // Here onWatched is dropped without being run, so the caller gets no reward and no signal
    // beyond the log.
    eng::log().error("No host bridge (Constant) is loaded; rewarded video not requested");
}

}  // namespace R57

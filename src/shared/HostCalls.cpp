/*
 * Sends state changes and video requests to the bridge through one guard, which turns an exception
 * into a log entry. Without a bridge both log an error and return normally.
 */
#include "shared/HostCalls.h"

#include <exception>

#include "engine/core/Engine.h"

void guardedHostCall(const std::string& what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        eng::log().exception("The host failed in " + what + ": " + e.what(), what);
    } catch (...) {
        // Reached by thrown values not derived from std::exception, which offer no what() to log.
        eng::log().exception("The host failed in " + what, what);
    }
}

void reportState(int state) {
    const std::string number = std::to_string(state);
    if (Constant* bridge = Constant::instance.get()) {
        guardedHostCall("changeState(" + number + ")", [&] { bridge->changeState(state); });
        return;
    }
    eng::log().error("No host bridge (Constant) is loaded; state " + number + " not reported");
}

void requestRewardedVideo(std::function<void()> onWatched) {
    if (Constant* bridge = Constant::instance.get()) {
        guardedHostCall("openVideo", [&] { bridge->openVideo(std::move(onWatched)); });
        return;
    }
    // On this path `onWatched` is never called.
    eng::log().error("No host bridge (Constant) is loaded; rewarded video not requested");
}

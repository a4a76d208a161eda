/*
 * Passes the host's reward message to whichever bridge Constant::instance names when it arrives,
 * and in developer runs polls for the key that clears the store.
 */
#include "shared/RewardNode.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "shared/Constant.h"

void RewardNode::start() { eng::dontDestroyOnLoad(gameObject()); }

[[gnu::hot]] void RewardNode::update() {
    if (eng::switches().developer && eng::input().getKeyDown(eng::Key::Delete)) [[unlikely]] resetStore();
}

void RewardNode::resetStore() {
    // Counted before deleteAll, since afterwards there would be nothing left to report.
    const std::size_t count = eng::prefs().keys().size();
    eng::prefs().deleteAll();
    eng::log().info("Developer reset: deleted all " + std::to_string(count) + " keys of the preference store");
}

void RewardNode::RewardSuccess() {
    eng::log().info("RewardSuccess");
    // A success that arrives while no bridge is loaded has no callback to run.
    if (!Constant::instance) {
        eng::log().error("RewardSuccess: no host bridge is loaded; the reward is dropped");
        return;
    }
    // The event is a shared pointer that may be empty; then the message is only logged.
    if (Constant::instance->rewardEvent) Constant::instance->rewardEvent->invoke();
}

/*
 * Runs the pickup's offer: a player contact shows the panel and stops game time, and the panel's
 * two answers end it. Declining resumes at once, while accepting leaves time stopped until the
 * video's grant callback runs.
 */
#include "rewards/rewardspeed.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "shared/Constant.h"
#include "shared/PlayerContact.h"

void rewardspeed::start() {
    if (eng::Collider* c = gameObject().getComponent<eng::Collider>()) c->setTrigger(true);
    else eng::log().error("rewardspeed on \"" + gameObject().path() + "\": no collider to drive into");
    eng::setActive(rewardpanel.get(), false);
}

void rewardspeed::onTriggerEnter(eng::Collider& other) {
    if (!isPlayerContact(other)) return;
    eng::setActive(rewardpanel.get(), true);
    eng::time().setTimeScale(0);
    // The pickup is inactive from here on, so both answers must work without its own updates or
    // triggers.
    gameObject().setActive(false);
}

void rewardspeed::getspeedreward() {
    // The grant may come after this level was left; then only the run-wide part applies.
    Constant::instance->openVideo([self = eng::Ref<rewardspeed>(this)] {
        eng::VehicleController::setTouchThrottleFactor(kThrottleFactor);
        if (self) {
            eng::setActive(self->rewardspeeditem.get(), false);
            eng::setActive(self->rewardpanel.get(), false);
        }
        // Outside the check on self because the time scale is global: it must be restored even
        // when the pickup is gone.
        eng::time().setTimeScale(1);
        eng::log().info("获得速度激励");
    });
}

void rewardspeed::canelspeedreward() {
    eng::time().setTimeScale(1);
    if (countdownText) countdownText->gameObject().setActive(false);
    eng::setActive(rewardspeeditem.get(), false);
    eng::setActive(rewardpanel.get(), false);
}

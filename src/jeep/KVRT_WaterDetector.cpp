/*
 * Fails the level when the player enters this trigger: it shows the fail panel, asks for the free
 * car offer, reports the end and stops game time.
 */
#include "jeep/KVRT_WaterDetector.h"

#include "engine/core/Engine.h"
#include "jeep/JeepHostCalls.h"
#include "shared/PlayerContact.h"

namespace N904 {

void KVRT_WaterDetector::onTriggerEnter(eng::Collider& other) {
    if (!isPlayerContact(other)) return;
    eng::log().info("level Failed in water detector");
    eng::setActive(levelFailPanel.get(), true);
    eng::log().info("Timescale 0f in waterDetector");
    offerFreeCar();
    reportState(HostState::Over);
    eng::time().setTimeScale(0);
}

}  // namespace N904

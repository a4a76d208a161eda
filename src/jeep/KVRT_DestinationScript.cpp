/*
 * Turns a contact of the player's collider into one step of the stop route. onTriggerEnter()
 * filters the contact and hides the controls; SwapSpots() then either shows them again and
 * advances at once, or starts a sequence that advances after the wait. Both ways end in
 * advanceRoute(), which hands over to the route component on ParentObject.
 */
#include "jeep/KVRT_DestinationScript.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/vehicle/VehicleController.h"
#include "jeep/KVRT_SoundManager.h"
#include "jeep/KVRT_StopHandlerScript.h"

namespace N904 {

namespace {
constexpr float kFinalStopWait = 1.5f;
constexpr int kSlotCoinCollect = static_cast<int>(KVRT_SoundManager::NameOfSounds::CoinCollect);
}  // namespace

template <class Mode>
void KVRT_DestinationScript<Mode>::awake() {
    isParkingFill = false;
}

template <class Mode>
void KVRT_DestinationScript<Mode>::start() {
    eng::GameObject* vehicle = currentVehicle.get();
    if (!vehicle) return;
    vehicle->setActive(true);
    if (auto* controller = vehicle->getComponent<eng::VehicleController>()) controller->controlEnabled = true;
}

template <class Mode>
void KVRT_DestinationScript<Mode>::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Contacts of one physics step arrive together; once this stop has been left (hidden) or
    // its final wait runs, the rest of them belong to nothing.
    if (!gameObject().activeInHierarchy() || advancing_) return;
    KVRT_SoundManager::PlaySound(kSlotCoinCollect);
    showControls(false);
    SwapSpots();
}

template <class Mode>
void KVRT_DestinationScript<Mode>::SwapSpots() {
    if (!isFinalPoint) {
        // Undoes the hiding done by onTriggerEnter() within the same call, so an ordinary stop
        // leaves the controls on screen.
        showControls(true);
        advanceRoute();
        return;
    }
    advancing_ = true;
    startSequence(SwapPoints());
}

template <class Mode>
eng::Sequence KVRT_DestinationScript<Mode>::SwapPoints() {
    co_await eng::wait(kFinalStopWait);
    // Resuming from a pause during the wait shows the controls again, so they are hidden once more
    // before the route advances.
    showControls(false);
    advanceRoute();
}

template <class Mode>
void KVRT_DestinationScript<Mode>::advanceRoute() {
    KVRT_GameplayJeep<Mode>::isTimeStarted = false;
    eng::GameObject* parent = ParentObject.get();
    auto* route = parent ? parent->getComponent<KVRT_StopHandlerScript<Mode>>() : nullptr;
    if (!route) {
        eng::log().error("KVRT_DestinationScript on \"" + gameObject().path() + "\": ParentObject has no stop route");
        return;
    }
    route->ActivateNewSpot();
}

template <class Mode>
void KVRT_DestinationScript<Mode>::showControls(bool shown) {
    KVRT_GameplayJeep<Mode>* level = gamePlayScript.get();
    if (!level) {
        eng::log().error("KVRT_DestinationScript on \"" + gameObject().path() + "\": gamePlayScript is not set");
        return;
    }
    eng::setActive(level->GamePlayControls.get(), shown);
}

// The member bodies are in this file, so each mode needs its line here to match the extern
// declarations in the header.
template class KVRT_DestinationScript<JeepMode1>;
template class KVRT_DestinationScript<JeepMode2>;

}  // namespace N904

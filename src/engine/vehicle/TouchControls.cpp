/*
 * Chooses a vehicle each frame and passes it the held buttons as throttle, steering and brake,
 * remembering it so that its input can be zeroed on a change of vehicle or when the controls are
 * disabled.
 */
#include "engine/vehicle/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleController.h"

namespace eng {

namespace {
bool held(const Ref<Button>& b) { return b && b->pressed(); }
bool drivable(const VehicleController* v) { return v && v->controlEnabled && v->isActiveAndEnabled(); }
}  // namespace

// An assigned vehicle wins even while it isn't drivable. Otherwise the current one is kept as long
// as it is drivable, so another drivable vehicle can't take over midway.
VehicleController* TouchControls::target() {
    if (VehicleController* v = vehicle.get()) return v;
    if (drivable(driving_.get())) return driving_.get();
    return gameObject().world().findObjectOfTypeWhere<VehicleController>([](VehicleController& v) { return drivable(&v); });
}

void TouchControls::update() {
    VehicleController* v = target();
    // A vehicle the controls let go of must not keep the last buttons held.
    if (driving_.get() != v) {
        if (VehicleController* old = driving_.get()) old->setTouchInput(0, 0, 0);
        driving_ = v;
    }
    if (!v) return;
    // Both buttons held cancel out: 1 - 1 = 0.
    const float steer = (held(rightButton) ? 1.0f : 0.0f) - (held(leftButton) ? 1.0f : 0.0f);
    v->setTouchInput(held(throttleButton) ? 1.0f : 0.0f, steer, held(brakeButton) ? 1.0f : 0.0f);
}

void TouchControls::onDisable() {
    if (VehicleController* v = driving_.get()) v->setTouchInput(0, 0, 0);
    driving_ = nullptr;
}

}  // namespace eng

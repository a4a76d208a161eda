/*
 * Describes the two vehicle behaviours to the type registry as one chained expression per class.
 * Each chain adds the type first and then its members, and a `within` bounds the field named just
 * before it, so that pair has to stay together. A field added to either class does not appear here
 * by itself; it needs its own line in the chain.
 */
#include "engine/vehicle/VehicleRegistration.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/TouchControls.h"
#include "engine/vehicle/VehicleController.h"

namespace eng {

// Wheel radius, wheel width, track width and wheel base have lower bounds above zero, so a value
// within range cannot collapse the car's geometry, while forces, damping and suspension may go
// down to 0. Speed, throttle and steering are given as getters alone: speed is a method, and the
// other two return private state of the controller.
void registerVehicleClasses() {
    TypeRegistry& t = types();
    // Ranges wide enough for any vehicle and narrow enough that Bullet stays finite.
    t.add(REFLECTED_TYPE(VehicleController))
        .field(REFLECTED(VehicleController, controlEnabled))
        .field(REFLECTED(VehicleController, keyboardInput))
        .field(REFLECTED(VehicleController, wheelRadius)).within(0.05, 5)
        .field(REFLECTED(VehicleController, wheelWidth)).within(0.01, 5)
        .field(REFLECTED(VehicleController, trackWidth)).within(0.1, 20)
        .field(REFLECTED(VehicleController, wheelBase)).within(0.1, 20)
        .field(REFLECTED(VehicleController, axleHeight)).within(-10, 10)
        .field(REFLECTED(VehicleController, suspensionRest)).within(0, 5)
        .field(REFLECTED(VehicleController, suspensionStiffness)).within(0, 1000)
        .field(REFLECTED(VehicleController, dampingRelaxation)).within(0, 100)
        .field(REFLECTED(VehicleController, dampingCompression)).within(0, 100)
        .field(REFLECTED(VehicleController, frictionSlip)).within(0, 100)
        .field(REFLECTED(VehicleController, rollInfluence)).within(0, 1)
        .field(REFLECTED(VehicleController, maxEngineForce)).within(0, 1e+06)
        .field(REFLECTED(VehicleController, maxBrakeForce)).within(0, 100000)
        .field(REFLECTED(VehicleController, maxSteerAngle)).within(0, 80)
        .field(REFLECTED(VehicleController, steerSpeed)).within(0, 100)
        .field(REFLECTED(VehicleController, allWheelDrive))
        .field(REFLECTED(VehicleController, maxSpeed)).within(0, 1000)
        .property("speed", [](const VehicleController& v) { return v.speed(); })
        .property("throttle", [](const VehicleController& v) { return v.throttle(); })
        .property("steering", [](const VehicleController& v) { return v.steering(); })
        .op(REFLECTED(VehicleController, setTouchInput))
        .staticOp(REFLECTED(VehicleController, touchThrottleFactor))
        .staticOp(REFLECTED(VehicleController, setTouchThrottleFactor));
    // No range is attached to these fields, unlike the numeric ones of the controller.
    t.add(REFLECTED_TYPE(TouchControls))
        .field(REFLECTED(TouchControls, throttleButton))
        .field(REFLECTED(TouchControls, brakeButton))
        .field(REFLECTED(TouchControls, leftButton))
        .field(REFLECTED(TouchControls, rightButton))
        .field(REFLECTED(TouchControls, vehicle));
}

}  // namespace eng

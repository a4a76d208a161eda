#include "engine/vehicle/VehicleRegistration.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/TouchControls.h"
#include "engine/vehicle/VehicleController.h"

namespace eng {

void registerVehicleClasses() {
    TypeRegistry& t = types();
    // Ranges wide enough for any vehicle and narrow enough that Bullet stays finite.
    t.add<VehicleController>("VehicleController")
        .field("controlEnabled", &VehicleController::controlEnabled)
        .field("keyboardInput", &VehicleController::keyboardInput)
        .field("wheelRadius", &VehicleController::wheelRadius).within(0.05, 5)
        .field("wheelWidth", &VehicleController::wheelWidth).within(0.01, 5)
        .field("trackWidth", &VehicleController::trackWidth).within(0.1, 20)
        .field("wheelBase", &VehicleController::wheelBase).within(0.1, 20)
        .field("axleHeight", &VehicleController::axleHeight).within(-10, 10)
        .field("suspensionRest", &VehicleController::suspensionRest).within(0, 5)
        .field("suspensionStiffness", &VehicleController::suspensionStiffness).within(0, 1000)
        .field("dampingRelaxation", &VehicleController::dampingRelaxation).within(0, 100)
        .field("dampingCompression", &VehicleController::dampingCompression).within(0, 100)
        .field("frictionSlip", &VehicleController::frictionSlip).within(0, 100)
        .field("rollInfluence", &VehicleController::rollInfluence).within(0, 1)
        .field("maxEngineForce", &VehicleController::maxEngineForce).within(0, 1e+06)
        .field("maxBrakeForce", &VehicleController::maxBrakeForce).within(0, 100000)
        .field("maxSteerAngle", &VehicleController::maxSteerAngle).within(0, 80)
        .field("steerSpeed", &VehicleController::steerSpeed).within(0, 100)
        .field("allWheelDrive", &VehicleController::allWheelDrive)
        .field("maxSpeed", &VehicleController::maxSpeed).within(0, 1000)
        .property("speed", [](const VehicleController& v) { return v.speed(); })
        .property("throttle", [](const VehicleController& v) { return v.throttle(); })
        .property("steering", [](const VehicleController& v) { return v.steering(); })
        .op("setTouchInput", &VehicleController::setTouchInput)
        .staticOp("touchThrottleFactor", &VehicleController::touchThrottleFactor)
        .staticOp("setTouchThrottleFactor", &VehicleController::setTouchThrottleFactor);
    t.add<TouchControls>("TouchControls")
        .field("throttleButton", &TouchControls::throttleButton)
        .field("brakeButton", &TouchControls::brakeButton)
        .field("leftButton", &TouchControls::leftButton)
        .field("rightButton", &TouchControls::rightButton)
        .field("vehicle", &TouchControls::vehicle);
}

}  // namespace eng

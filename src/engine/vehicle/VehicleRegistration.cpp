#include "engine/vehicle/VehicleRegistration.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/TouchControls.h"
#include "engine/vehicle/VehicleController.h"

namespace eng {

void registerVehicleClasses() {
    TypeRegistry& t = types();
    t.add<VehicleController>("VehicleController")
        .field("controlEnabled", &VehicleController::controlEnabled)
        .field("keyboardInput", &VehicleController::keyboardInput)
        .field("wheelRadius", &VehicleController::wheelRadius)
        .field("wheelWidth", &VehicleController::wheelWidth)
        .field("trackWidth", &VehicleController::trackWidth)
        .field("wheelBase", &VehicleController::wheelBase)
        .field("axleHeight", &VehicleController::axleHeight)
        .field("suspensionRest", &VehicleController::suspensionRest)
        .field("suspensionStiffness", &VehicleController::suspensionStiffness)
        .field("dampingRelaxation", &VehicleController::dampingRelaxation)
        .field("dampingCompression", &VehicleController::dampingCompression)
        .field("frictionSlip", &VehicleController::frictionSlip)
        .field("rollInfluence", &VehicleController::rollInfluence)
        .field("maxEngineForce", &VehicleController::maxEngineForce)
        .field("maxBrakeForce", &VehicleController::maxBrakeForce)
        .field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .field("steerSpeed", &VehicleController::steerSpeed)
        .field("allWheelDrive", &VehicleController::allWheelDrive)
        .field("maxSpeed", &VehicleController::maxSpeed)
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

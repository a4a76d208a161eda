#pragma once
// On-screen driving: throttle, brake, left and right hold buttons. Every frame the held
// buttons become the input of the vehicle being driven (the one with control enabled that is
// active), the throttle multiplied by VehicleController::touchThrottleFactor().

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class Button;
class VehicleController;

class TouchControls : public Behaviour {
public:
    Ref<Button> throttleButton;
    Ref<Button> brakeButton;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    // When set, the controls drive this vehicle; otherwise the first live one with control on.
    Ref<VehicleController> vehicle;

    void update() override;
    void onDisable() override;

private:
    VehicleController* target();
    Ref<VehicleController> driving_;
};

}  // namespace eng

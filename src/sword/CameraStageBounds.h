#pragma once
// Keeps the camera rig's right bound at the end of the strip as it grows: one stage block
// (30 units) more for every stage shown, checked every physics step.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace R57 {

class CameraController;

class CameraStageBounds : public eng::Behaviour {
public:
    eng::Ref<CameraController> rig;
    float maxX_OneStage = 0;  // the rig's right bound while one stage is shown

    void fixedUpdate() override;
};

}  // namespace R57

#pragma once
// Keeps a flat direction arrow readable from the chase camera: on its own object, a child of
// the arrow that turns toward the stop, it rolls the arrow about its pointing axis so that its
// face turns to the camera, and leans its tip toward the camera. A stop to the side then shows the arrow's
// whole outline instead of its edge.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace N904 {

class ArrowFacing : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> viewer;  // the camera
    float tilt = 30.0f;  // degrees the tip leans, with the camera straight behind or ahead

    void update() override;
};

}  // namespace N904

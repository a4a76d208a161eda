#pragma once
// The direction arrow: every frame it turns toward its target object, which the stop route
// moves onto the current stop.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace N904 {

class KVRT_ArrowDirection : public eng::Behaviour {
public:
    // The target's placement; a root object, so its local position is its world position.
    eng::Ref<eng::GameObject> lookAtTarget;
    int currentLevel = 0;

    void update() override;
};

}  // namespace N904

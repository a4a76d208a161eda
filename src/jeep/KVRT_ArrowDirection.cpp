/*
 * Turns its object toward lookAtTarget on every update, and leaves the rotation alone while no
 * target is set.
 */
#include "jeep/KVRT_ArrowDirection.h"

#include "engine/core/Math.h"

namespace N904 {

void KVRT_ArrowDirection::update() {
    eng::GameObject* target = lookAtTarget.get();
    if (!target) return;
    transform().lookAt(target->transform().localPosition(), eng::Vec3::up());
}

}  // namespace N904

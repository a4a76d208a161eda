#include "jeep/ArrowFacing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace N904 {

void ArrowFacing::update() {
    const eng::GameObject* eye = viewer.get();
    const eng::GameObject* arrow = gameObject().parent();
    if (!eye || !arrow) return;
    // The way to the camera in the arrow's own frame, where it points along +Z, face up (+Y).
    const eng::Vec3 toEye =
        arrow->transform().rotation().inverse() * (eye->transform().position() - arrow->transform().position());
    // Roll about +Z so that the face's normal leans toward the camera; seen along its own axis
    // (the stop straight ahead or behind) the arrow lies flat.
    const float roll = std::atan2(-toEye.x, std::max(toEye.y, 0.0f) + 1e-3f) * eng::kRadToDeg;
    // The tip leans toward the camera too: up when it is behind the arrow, down when the arrow
    // points back at it, so that the camera looks onto the face rather than its underside.
    const float flat = std::hypot(toEye.x, toEye.z);
    const float lean = flat > 1e-4f ? std::clamp(-toEye.z / flat, -1.0f, 1.0f) : 1.0f;
    transform().setLocalRotation(eng::Quat::axisAngle(eng::Vec3::forward(), roll) *
                                 eng::Quat::axisAngle(eng::Vec3::right(), -tilt * lean));
}

}  // namespace N904

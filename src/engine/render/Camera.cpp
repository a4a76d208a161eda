#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

Vec3 Camera::desiredPosition() const {
    const Transform& t = follow->transform();
    // Heading only: the camera must not roll and pitch with every bump the car takes.
    const Vec3 f = t.forward();
    const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    return t.position() + Quat::euler({0, yaw, 0}) * followOffset;
}

void Camera::snapToTarget() {
    if (!follow) return;
    transform().setPosition(desiredPosition());
    transform().lookAt(follow->transform().position() + lookOffset);
    placed_ = true;
}

void Camera::update() {
    if (!follow) return;
    if (!placed_) {
        snapToTarget();
        return;
    }
    const float dt = eng::time().deltaTime();
    const float k = 1.0f - std::exp(-std::max(followSharpness, 0.0f) * dt);
    transform().setPosition(lerp(transform().position(), desiredPosition(), k));
    transform().lookAt(follow->transform().position() + lookOffset);
}

}  // namespace eng

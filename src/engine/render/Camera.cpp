/*
 * Chases a target using two remembered values, the wished eye position and the reach allowed from
 * the focus. Each update eases the wish towards its place behind the target, limits its distance
 * by a sphere cast, then turns the eye to the focus. The wish is eased apart from the limited
 * position, so a wall that pulls the eye in does not disturb the chase.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace eng {

Vec3 Camera::desiredPosition() const {
    const Transform& t = follow->transform();
    // Heading only: the camera must not roll and pitch with every bump the car takes.
    const Vec3 f = t.forward();
    // A forward of (1, 0, 0) gives 90 degrees.
    const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    return t.position() + Quat::euler({0, yaw, 0}) * followOffset;
}

Vec3 Camera::focus() const { return follow->transform().position() + lookOffset; }

Vec3 Camera::clearOfScenery(Vec3 wanted, float dt) {
    const PhysicsWorld3D* physics = gameObject().world().engine().findSubsystem<PhysicsWorld3D>();
    if (!keepOutOfScenery || !physics) return wanted;
    const Vec3 from = focus();
    const Vec3 way = wanted - from;
    const float length = way.length();
    if (length < 1e-4f) return wanted;
    const float allowed = length * physics->sphereCast(from, wanted, sceneryClearance);
    // Coming closer is immediate, since easing would leave the eye inside the obstacle meanwhile.
    // A dt of 0, as snapToTarget passes, also skips the easing.
    if (allowed < reach_ || dt <= 0) {
        reach_ = allowed;
    } else {
        reach_ += (allowed - reach_) * (1.0f - std::exp(-std::max(easeOutSharpness, 0.0f) * dt));
    }
    return from + way * (reach_ / length);
}

bool Camera::insideScenery() const {
    PhysicsWorld3D* physics = gameObject().world().engine().findSubsystem<PhysicsWorld3D>();
    if (!physics) return false;
    const Vec3 eye = transform().position();
    // The near plane's farthest corner, on a screen up to twice as wide as high.
    const float halfHeight = nearClip * std::tan(0.5f * fieldOfView * kDegToRad);
    // At twice the height the half width is 2h, so the squares add up to 4h² + h² = 5h². Near 0.3
    // and 60 degrees give about 0.49.
    const float reach = std::sqrt(nearClip * nearClip + 5 * halfHeight * halfHeight);
    if (physics->sphereTouches(eye, reach)) return true;
    return follow && physics->lineBlocked(focus(), eye);
}

Vec3 Camera::viewportPoint(Vec3 world, float aspect) const {
    const Vec3 local = transform().rotation().inverse() * (world - transform().position());
    const float halfHeight = std::tan(0.5f * fieldOfView * kDegToRad);
    const float depth = std::abs(local.z) > 1e-5f ? local.z : 1e-5f;
    // With a 90 degree view and aspect 1, a local point (1, 0, 2) gives x = 0.5, which lands at
    // 0.75 across.
    const float x = local.x / (depth * halfHeight * std::max(aspect, 1e-3f));
    const float y = local.y / (depth * halfHeight);
    return {0.5f + 0.5f * x, 0.5f + 0.5f * y, local.z};
}

void Camera::snapToTarget() {
    if (!follow) return;
    wanted_ = desiredPosition();
    reach_ = (wanted_ - focus()).length();
    transform().setPosition(clearOfScenery(wanted_, 0));
    transform().lookAt(focus());
    placed_ = true;
}

void Camera::update() {
    if (!follow) return;
    if (!placed_) {
        snapToTarget();
        return;
    }
    const float dt = eng::time().deltaTime();
    // The exponential makes the chase independent of frame rate: two half steps close the same
    // share of a gap as one full step.
    const float k = 1.0f - std::exp(-std::max(followSharpness, 0.0f) * dt);
    wanted_ = lerp(wanted_, desiredPosition(), k);
    transform().setPosition(clearOfScenery(wanted_, dt));
    transform().lookAt(focus());
}

}  // namespace eng

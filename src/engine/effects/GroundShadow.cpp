/*
 * Casts a small sphere from the parent down to `reach` and moves this object to the hit, keeping
 * only the parent's yaw.
 */
#include "engine/effects/GroundShadow.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace eng {

void GroundShadow::update() {
    const GameObject* caster = gameObject().parent();
    const PhysicsWorld3D* physics = gameObject().world().engine().findSubsystem<PhysicsWorld3D>();
    if (!caster || !physics) return;
    const Vec3 from = caster->transform().position();
    const Vec3 to = from - Vec3{0, reach, 0};
    const float along = physics->sphereCast(from, to, 0.05f);
    if (along >= 1.0f) return;
    const Vec3 f = caster->transform().forward();
    const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    // The cast's fraction places the sphere's centre, so its 0.05 radius is added: at 0.5 of a 6 m
    // reach the ground is 3.05 m down and the shadow 2.99 m.
    transform().setPositionAndRotation(from - Vec3{0, reach * along + 0.05f - lift, 0} + Vec3{offset.x, 0, offset.z},
                                       Quat::euler({0, yaw, 0}));
}

}  // namespace eng

/*
 * Answers sweep, ray and overlap questions about the fixed scenery by running Bullet's own tests
 * with callbacks that turn away everything else. Each callback filters candidates before the exact
 * test, so a trigger or dynamic body in front cannot hide the scenery behind it.
 */
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/PhysicsWorld3DImpl.h"

namespace eng {

namespace {

// The fixed scenery: solid objects that physics does not move.
bool isScenery(const btCollisionObject* o) { return o->hasContactResponse() && o->isStaticOrKinematicObject(); }

struct SceneryRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    // The base class's check still applies, so Bullet's collision groups count along with the
    // scenery filter.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return isScenery(static_cast<const btCollisionObject*>(proxy->m_clientObject)) &&
               ClosestRayResultCallback::needsCollision(proxy);
    }
};

struct ScenerySweep : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return isScenery(static_cast<const btCollisionObject*>(proxy->m_clientObject)) &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }
};

struct SceneryTouch : btCollisionWorld::ContactResultCallback {
    bool touched = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return isScenery(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        // Bullet can also report points that are still slightly apart, with a positive distance;
        // only touching (0) or overlapping (negative) ones count.
        if (p.getDistance() <= 0) touched = true;
        return 0;
    }
};

}  // namespace

float PhysicsWorld3D::sphereCast(Vec3 from, Vec3 to, float radius) const {
    // A sweep this short has no useful direction, so it becomes an overlap test with just two
    // answers, 0 or 1.
    if ((to - from).length() < 1e-4f) return sphereTouches(from, radius) ? 0.0f : 1.0f;
    const btSphereShape sphere(radius);
    const btVector3 a = toBt(from), b = toBt(to);
    ScenerySweep hit(a, b);
    impl_->dynamics.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), a),
                                    btTransform(btQuaternion::getIdentity(), b), hit);
    // The fraction is that of the sphere's centre: from x = 0 to x = 10 with radius 0.5 and a wall
    // at x = 4, the centre stops near 3.5, giving about 0.35.
    return hit.hasHit() ? static_cast<float>(hit.m_closestHitFraction) : 1.0f;
}

bool PhysicsWorld3D::lineBlocked(Vec3 from, Vec3 to) const {
    const btVector3 a = toBt(from), b = toBt(to);
    SceneryRay hit(a, b);
    impl_->dynamics.rayTest(a, b, hit);
    return hit.hasHit();
}

bool PhysicsWorld3D::sphereTouches(Vec3 center, float radius) const {
    btSphereShape sphere(radius);
    // The probe is not added to the world; it and its shape need to live only until contactTest
    // returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    SceneryTouch touch;
    impl_->dynamics.contactTest(&probe, touch);
    return touch.touched;
}

}  // namespace eng

#pragma once
// The raycast vehicle's wheel rays, shared by the vehicle controller and the benchmark that
// runs the same car on Bullet alone.

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace eng {

// Wheel rays see solid bodies other than the car itself; triggers and the chassis are skipped.
class WheelRays : public btVehicleRaycaster {
public:
    WheelRays(btCollisionWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            Closest(const btVector3& a, const btVector3& b, const btCollisionObject* self)
                : ClosestRayResultCallback(a, b), self_(self) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (o == self_ || !o->hasContactResponse()) return false;
                return ClosestRayResultCallback::needsCollision(proxy);
            }
            const btCollisionObject* self_;
        } hit(from, to, &chassis_);
        world_.rayTest(from, to, hit);
        if (!hit.hasHit()) return nullptr;
        const btRigidBody* body = btRigidBody::upcast(hit.m_collisionObject);
        if (!body) return nullptr;
        result.m_hitPointInWorld = hit.m_hitPointWorld;
        result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
        result.m_distFraction = hit.m_closestHitFraction;
        return const_cast<btRigidBody*>(body);
    }

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace eng

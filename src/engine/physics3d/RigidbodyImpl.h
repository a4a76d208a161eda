#pragma once
// What a rigidbody keeps in Bullet. Engine-private.
//
// The Bullet body lives as long as the component, so that a vehicle can hold it; it is in the
// dynamics world only while the component is enabled. Its frame is the object's placement
// shifted to the centre of mass.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics3d/Rigidbody.h"

namespace eng {

class PhysicsWorld3D;

struct Rigidbody::Impl {
    Impl();
    // Applies the component's settings to the Bullet body: mass and inertia, kinematic flags,
    // gravity, damping, axis locks. Safe while the body is in the world, except for a change of
    // the kinematic switch (see PhysicsWorld3D::reconfigure).
    void configure(const Rigidbody& owner, const btVector3& worldGravity);

    PhysicsWorld3D* world = nullptr;  // while registered
    bool registered = false;
    // The body's shape: this compound, or the shape of its only collider (ColliderImpl.h).
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> members;     // its colliders, in compound child order
    std::vector<Collider*> nextMembers; // scratch for the world's refresh
    bool inWorld = false;
    bool dirty = true;          // compound or mass properties need rebuilding
    bool neverSleep = false;    // vehicles: a sleeping chassis would stop driving
    unsigned syncedVersion = 0;
    btVector3 localInertia{1, 1, 1};  // per unit mass, from the shape's bounds
};

}  // namespace eng

#pragma once
// The Bullet side of the physics world. Engine-private (the vehicle drives through it).

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/ContactTracker.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace eng {

struct PhysicsWorld3D::Impl {
    explicit Impl(Engine& e);

    // Bullet sets aside room for 4,096 contact manifolds and pair algorithms up front (about
    // 4 MB, touched page by page when the world is made); a game world has a few dozen pairs
    // at once, and past the pools Bullet takes from the heap, so 256 of each is plenty.
    static btDefaultCollisionConstructionInfo pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    Engine& engine;
    btDefaultCollisionConfiguration configuration{pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    // Enabled components, in the order they were enabled. A collider that leaves empties its
    // place (null) and the places are closed before the list is next walked, so that a scene of
    // thousands of colliders going away costs one pass, not one pass per collider.
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::size_t colliderGaps = 0;
    // Colliders whose transform changed since the last step: only these are looked at then.
    // One that leaves before the step empties its place here too.
    std::vector<Collider*> moved;
    unsigned nextSerial = 1;
    bool structureDirty = false;
    bool sweepNeeded = false;

    ContactTracker contacts;
    std::vector<Contact> ended;     // pairs ended by a collider leaving before this step
    std::vector<Contact> flushing;  // pairs ended by a collider leaving during a report

    // Drops the empty places from `colliders`, keeping the order.
    void closeColliderGaps();
};

}  // namespace eng

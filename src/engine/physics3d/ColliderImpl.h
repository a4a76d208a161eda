#pragma once
// What a collider keeps in Bullet. Engine-private.
//
// A solid collider under an enabled Rigidbody is part of that body: its shape is the body's own
// when it is the only one and sits at the centre of mass, else a child of the body's compound
// shape. Any other collider (static, trigger, terrain) is a collision object of its own, the
// "standalone" object. Triggers ride on their body as kinematic objects that push nothing.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"

namespace eng {

class PhysicsWorld3D;

enum class ShapeKind { Box, Sphere, Capsule, Terrain };

// Collision-object user index: which impl the user pointer holds.
enum : int { kUserBody = 1, kUserCollider = 2 };

struct Collider::Impl final : TransformWatcher {
    explicit Impl(Collider& c) : owner(c) {}
    // While registered: queues the collider for its world's next step.
    void transformChanged() override;

    Collider& owner;
    PhysicsWorld3D* world = nullptr;  // while registered
    bool registered = false;
    unsigned serial = 0;  // enable order in its world; orders contact reports
    ShapeKind kind = ShapeKind::Box;

    // Rebuilt when reshape() is called or a static's scale changes.
    std::unique_ptr<btCollisionShape> shape;
    bool shapeDirty = true;
    Vec3 builtScale = Vec3::one();
    std::vector<float> heights;  // the terrain grid Bullet reads; it does not copy it
    btTransform shapeOffset = btTransform::getIdentity();  // shape placement in the object's frame

    // The enabled Rigidbody this collider belongs to (part of the body or riding trigger).
    Rigidbody* host = nullptr;
    bool inBody = false;

    std::unique_ptr<btCollisionObject> standalone;
    bool standaloneInWorld = false;
    bool standaloneDirty = true;
    unsigned syncedVersion = 0;
    bool queued = false;  // in the world's list of moved colliders
    // Places in the world's lists, while registered (and queued).
    std::size_t slot = 0;
    std::size_t movedSlot = 0;
};

}  // namespace eng

#pragma once
// What a 2D collider keeps in Box2D. Engine-private.
//
// A collider under an enabled Rigidbody2D has its fixtures on that body, placed by the
// collider object's pose relative to the body's object; any other collider has a static body
// of its own at its object's pose.

#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace eng {

class PhysicsWorld2D;

// Where a collider's shape stands relative to the body it is built on.
struct Placement2D {
    Vec2 position;    // in the body's frame
    float angle = 0;  // radians
    Vec2 scale{1, 1};
    bool operator==(const Placement2D&) const = default;
};

struct Collider2D::Impl final : TransformWatcher {
    explicit Impl(Collider2D& c) : owner(c) {}
    // While registered: queues the collider for its world's next step, unless physics itself
    // is writing the placements of the bodies it moved.
    void transformChanged() override;

    Collider2D& owner;
    PhysicsWorld2D* world = nullptr;  // while registered
    unsigned serial = 0;              // enable order; orders contact reports
    Rigidbody2D* host = nullptr;      // the body its fixtures sit on, when not static
    b2Body* ownBody = nullptr;        // its static body, when it has no host
    std::vector<b2Fixture*> fixtures;
    bool shapeDirty = true;
    Placement2D built;
    unsigned syncedVersion = 0;
    bool queued = false;  // in the world's list of moved colliders
};

}  // namespace eng

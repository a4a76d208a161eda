#pragma once
// What a 2D body keeps in Box2D. Engine-private.

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics2d/Rigidbody2D.h"

namespace eng {

class PhysicsWorld2D;
class Collider2D;

struct Rigidbody2D::Impl {
    PhysicsWorld2D* world = nullptr;  // while registered
    b2Body* body = nullptr;           // while in Box2D
    int depth = 0;                    // in the object hierarchy: parents are written first
    bool massDirty = true;
    unsigned syncedVersion = 0;
    std::vector<Collider2D*> members;  // colliders whose fixtures sit on this body
    // Motion asked for before the body reached Box2D.
    Vec2 velocity;
    float angularVelocity = 0;  // radians per second
};

}  // namespace eng

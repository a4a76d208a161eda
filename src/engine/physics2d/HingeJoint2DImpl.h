#pragma once
// What a hinge keeps in Box2D. Engine-private.

#include <box2d/box2d.h>

#include "engine/physics2d/HingeJoint2D.h"

namespace eng {

class PhysicsWorld2D;

struct HingeJoint2D::Impl {
    PhysicsWorld2D* world = nullptr;  // while registered
    b2RevoluteJoint* joint = nullptr;
};

}  // namespace eng

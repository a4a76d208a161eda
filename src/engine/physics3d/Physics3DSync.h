#pragma once
// Bringing Bullet up to date with the components: bodies' shapes, colliders' own objects, and
// transforms both ways around the step.

#include "engine/physics3d/ColliderImpl.h"
#include "engine/physics3d/PhysicsWorld3DImpl.h"
#include "engine/physics3d/RigidbodyImpl.h"

namespace eng::physics3d {

// Empties a body's shape so that no shape it held can be left dangling; refresh refills it.
void emptyBody(PhysicsWorld3D::Impl& w, Rigidbody::Impl& bi);
// Takes a collider's shape out of Bullet before the shape changes or goes.
void detachShape(PhysicsWorld3D::Impl& w, Collider::Impl& ci);
// Makes the body's shape anew from its colliders (one plain shape, or a compound of them) and
// puts the body back into Bullet.
void rebuildBody(PhysicsWorld3D::Impl& w, Rigidbody& body);
// Bodies asleep on a collider whose shape changes would not notice the change.
void wakeTouching(PhysicsWorld3D::Impl& w, const Collider& c);
// Puts a collider without a body into Bullet as its own object, or takes it out.
void syncStandalone(PhysicsWorld3D::Impl& w, Collider& c);
// Moves into Bullet what code moved since the last step.
void pushTransforms(PhysicsWorld3D::Impl& w);
// Transforms of moving bodies follow Bullet.
void pullTransforms(PhysicsWorld3D::Impl& w);

}  // namespace eng::physics3d

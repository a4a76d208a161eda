#pragma once
// Box2D's bodies, fixtures and joints made and unmade for the world's components.

#include "engine/physics2d/PhysicsWorld2DImpl.h"

namespace eng::physics2d {

// The body's mass as set, its centre as set or the colliders' centroid, and the spread of the
// colliders for its inertia.
void applyMass(Rigidbody2D& rb);
void createBody(PhysicsWorld2D::Impl& w, Rigidbody2D& rb);
void destroyJoint(PhysicsWorld2D::Impl& w, HingeJoint2D& j);
// Removes the collider's fixtures, and its own static body when it has no host.
void destroyFixtures(PhysicsWorld2D::Impl& w, Collider2D& c);
// Makes the collider's fixtures anew on its host's body, or on a static body of its own.
void buildCollider(PhysicsWorld2D::Impl& w, Collider2D& c);
// Joins the hinge's body to its connected body, when both are in the world.
void createJoint(PhysicsWorld2D::Impl& w, HingeJoint2D& j);

}  // namespace eng::physics2d

#pragma once
namespace eng {
// Registers Rigidbody2D, the 2D colliders and HingeJoint2D with the type registry.
void registerPhysics2DClasses();
}  // namespace eng

#pragma once
namespace eng {
// Registers Rigidbody and the colliders with the type registry.
void registerPhysicsClasses();
}  // namespace eng

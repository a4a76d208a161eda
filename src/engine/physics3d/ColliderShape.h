#pragma once
// Making a collider's Bullet shape from its fields and the object's scale. Engine-private.

#include "engine/physics3d/ColliderImpl.h"

namespace eng {

ShapeKind shapeKindOf(const Collider& c);
// Builds impl->shape and impl->shapeOffset; a grid that does not fit leaves no shape and logs.
void buildShape(Collider& c);

}  // namespace eng

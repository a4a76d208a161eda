#pragma once
// A 2D collider's shapes as Box2D fixtures on the body they sit on.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collider2DImpl.h"

namespace eng::physics2d {

// Maps points of the collider's own space into the frame of the body its fixtures sit on.
struct ShapeFrame {
    Placement2D placement;
    b2Vec2 operator()(Vec2 local) const {
        const float x = local.x * placement.scale.x, y = local.y * placement.scale.y;
        const float c = std::cos(placement.angle), s = std::sin(placement.angle);
        return {placement.position.x + c * x - s * y, placement.position.y + s * x + c * y};
    }
    float radius(float r) const { return r * std::max(std::fabs(placement.scale.x), std::fabs(placement.scale.y)); }
};

// Where the collider sits in its host body's frame, or in the world without one.
Placement2D placementOf(const Collider2D& c);
// Adds the collider's fixtures, its points mapped by f, to body.
void buildFixtures(Collider2D& c, b2Body& body, const ShapeFrame& f);

}  // namespace eng::physics2d

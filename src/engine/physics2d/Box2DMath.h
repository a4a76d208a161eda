#pragma once
// Conversions between the engine's values and Box2D's. Engine-private.

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// The object's angle about z in radians, from where its x axis points.
inline float planarAngle(const Transform& t) {
    const Vec3 r = t.rotation() * Vec3::right();
    return std::atan2(r.y, r.x);
}

inline Vec2 planarPosition(const Transform& t) {
    const Vec3 p = t.position();
    return {p.x, p.y};
}

}  // namespace eng

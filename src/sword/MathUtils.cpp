/*
 * Clamps and interpolates floats and vectors, with the interpolation factor limited first so a
 * result does not run past its end points.
 */
#include "sword/MathUtils.h"

namespace R57 {

namespace {
// A NaN value fails both comparisons and comes back unchanged.
float clampComponent(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
float clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
}  // namespace

eng::Vec3 MathUtils::ClampVector(eng::Vec3 value, eng::Vec3 min, eng::Vec3 max) {
    return {clampComponent(value.x, min.x, max.x), clampComponent(value.y, min.y, max.y),
            clampComponent(value.z, min.z, max.z)};
}

// Lerp(2, 6, 0.5) gives 4; with t = 1.5 the factor becomes 1 and the result is 6.
float MathUtils::Lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

eng::Vec3 MathUtils::Lerp(eng::Vec3 a, eng::Vec3 b, float t) { return a + (b - a) * clamp01(t); }

float MathUtils::Clamp(float value, float min, float max) { return clampComponent(value, min, max); }

}  // namespace R57

#pragma once
// Small math of the sword game: per-component clamps and lerps whose factor is held to 0..1.
// Inline: the camera calls them every step.

#include "engine/core/Math.h"

namespace R57 {

class MathUtils {
public:
    // Each of x, y and z on its own: below its min it becomes the min, otherwise above its max
    // it becomes the max. A min above the max therefore yields the min for values below it and
    // the max for all others.
    static eng::Vec3 ClampVector(eng::Vec3 value, eng::Vec3 min, eng::Vec3 max) {
        return {Clamp(value.x, min.x, max.x), Clamp(value.y, min.y, max.y), Clamp(value.z, min.z, max.z)};
    }

    // a + (b - a) * t, with t clamped to 0..1.
    static float Lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static eng::Vec3 Lerp(eng::Vec3 a, eng::Vec3 b, float t) { return a + (b - a) * clamp01(t); }
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }

private:
    static float clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
};

}  // namespace R57

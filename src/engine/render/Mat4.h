#pragma once
// A 4x4 matrix in column-major order, as GL reads it. World space is the engine's: +X right,
// +Y up, +Z forward; view space is GL's, looking down -Z.

#include "engine/core/Math.h"

namespace eng {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    static Mat4 rotation(Quat q);
    // Translation * rotation * scale.
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    static Mat4 perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
    // Half-height `size`, centred on the view axis.
    static Mat4 orthographic(float halfWidth, float halfHeight, float nearClip, float farClip);
    // Pixel space: origin bottom left, y up.
    static Mat4 ortho2d(float width, float height);
    // The inverse of a camera's placement.
    static Mat4 view(Vec3 position, Quat rotation);

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    // Column c, row r.
    float at(int r, int c) const { return m[c * 4 + r]; }
};

}  // namespace eng

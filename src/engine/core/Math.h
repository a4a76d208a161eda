/*
 * Supplies the arithmetic for positions, directions, rotations and colours as plain values that
 * are copied freely and own nothing. Vectors and colours are complete here, while the quaternion
 * conversions that need trigonometry or a matrix are only declared. Rotations compose and turn
 * vectors through the two Quat products, which expect unit quaternions and do not check for them.
 */
#pragma once
// Small value types of the engine: vectors, quaternions, colours. Units: world units, degrees
// for the Euler angles that scenes and game code write, radians inside the math.

#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
// Multiply by this before calling sin or cos, and by kRadToDeg after asin or atan2.
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison, component by component, with no tolerance for rounding; the other types
    // here compare the same way.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // A vector too short to have a usable direction gives zero instead of a division by almost
    // nothing, so the result is not always of unit length.
    Vec3 normalized() const { float l = length(); return l > 1e-9f ? *this / l : Vec3{}; }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
};

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters, as swapping the arguments flips the sign: cross(up, forward) is right, (1, 0, 0).
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// t is not clamped: between 0 and 10, t = 0.5 gives 5 and t = 1.5 runs on to 15.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Unit quaternion; Euler angles follow the usual game-engine convention: rotate about Z, then X,
// then Y (so yaw is applied last), angles in degrees.
struct Quat {
    // The default is the identity, which turns nothing; all four at zero would not be a rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    static Quat axisAngle(Vec3 axis, float degrees);
    // The same about an axis already of unit length (physics turns bodies so every step).
    static Quat unitAxisAngle(Vec3 unitAxis, float degrees);
    // Takes pitch in x, yaw in y and roll in z.
    static Quat euler(Vec3 degrees);
    // The rotation that carries +Z onto forward, with +Y as near to up as that allows; a zero
    // forward gives the identity.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // Angles come back from 0 up to 360 and may differ from those given to euler while meaning the
    // same rotation: (100, 0, 0) reads as about (80, 180, 180).
    Vec3 eulerAngles() const;
    // Inline: every placement read or written goes through these.
    Quat operator*(const Quat& o) const {
        // The right-hand rotation acts first: (a * b) * v equals a * (b * v).
        return {w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w,
                w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Turns v without building a matrix or a second quaternion. A quarter turn about up takes
    // forward to right: t is about (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross takes
    // (0, 0, 1) away.
    Vec3 operator*(Vec3 v) const {
        const Vec3 q{x, y, z};
        const Vec3 t = cross(q, v) * 2.0f;
        return v + t * w + cross(q, t);
    }
    // Flipping the vector part inverts only a unit quaternion.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const {
        const float l = std::sqrt(x * x + y * y + z * z + w * w);
        if (l < 1e-12f) return {};
        return {x / l, y / l, z / l, w / l};
    }
    // q and its negation are the same rotation but compare unequal.
    bool operator==(const Quat&) const = default;
};

// Defaults to opaque white, and to full alpha when only three values are given.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace eng

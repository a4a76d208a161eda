/*
 * Builds, multiplies and applies matrices by converting to GLM, doing the work there and copying
 * the result back. Both sides hold 16 floats in column-major order, so the copies need no
 * transposing.
 */
#include "engine/render/Mat4.h"

#include <cmath>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

glm::vec3 toGlm(Vec3 v) { return {v.x, v.y, v.z}; }
// GLM's constructor takes w first.
glm::quat toGlm(Quat q) { return glm::quat(q.w, q.x, q.y, q.z); }
glm::mat4 toGlm(const Mat4& m) { return glm::make_mat4(m.m); }

Mat4 fromGlm(const glm::mat4& g) {
    Mat4 r;
    std::memcpy(r.m, glm::value_ptr(g), sizeof r.m);
    return r;
}

}  // namespace

Mat4 Mat4::translation(Vec3 t) { return fromGlm(glm::translate(glm::mat4(1), toGlm(t))); }

Mat4 Mat4::scaling(Vec3 s) { return fromGlm(glm::scale(glm::mat4(1), toGlm(s))); }

Mat4 Mat4::rotation(Quat q) { return fromGlm(glm::mat4_cast(toGlm(q))); }

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
    // The scale acts first: with scale 2, no rotation and a shift of 5, x = 1 lands on 7.
    return fromGlm(glm::translate(glm::mat4(1), toGlm(t)) * glm::mat4_cast(toGlm(q)) * glm::scale(glm::mat4(1), toGlm(s)));
}

Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
    return fromGlm(glm::perspective(glm::radians(fovY), aspect, n, f));
}

Mat4 Mat4::orthographic(float hw, float hh, float n, float f) { return fromGlm(glm::ortho(-hw, hw, -hh, hh, n, f)); }

Mat4 Mat4::ortho2d(float w, float h) { return fromGlm(glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f)); }

// The conjugate equals the inverse only for a unit quaternion, so q must be normalised.
Mat4 Mat4::view(Vec3 p, Quat q) {
    // The inverse of the camera's placement, with forward (+Z here) turned into GL's -Z.
    const glm::mat4 placementInverse = glm::mat4_cast(glm::conjugate(toGlm(q))) * glm::translate(glm::mat4(1), -toGlm(p));
    // For an unrotated camera at the origin, a point at z = 5 comes out at z = -5.
    return fromGlm(glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * placementInverse);
}

Mat4 Mat4::operator*(const Mat4& o) const { return fromGlm(toGlm(*this) * toGlm(o)); }

Vec3 Mat4::transformPoint(Vec3 p) const {
    const glm::vec4 r = toGlm(*this) * glm::vec4(p.x, p.y, p.z, 1);
    // Divides by w for perspective; when w is almost 0 the undivided values are returned instead
    // of infinities.
    return std::fabs(r.w) > 1e-12f ? Vec3{r.x / r.w, r.y / r.w, r.z / r.w} : Vec3{r.x, r.y, r.z};
}

}  // namespace eng

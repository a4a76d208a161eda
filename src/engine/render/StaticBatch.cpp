/*
 * Collects the static meshes of a frame and bakes them into three merged meshes. Every frame,
 * add() lists the renderers with their shape and placement versions, then update() compares that
 * list with the one last built and rebuilds only on a difference. A rebuild moves each shape's
 * vertices into world space, multiplies in colour and opacity, and uploads the groups.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"

namespace eng {

namespace {

// The matrix that carries normals: the inverse transpose of the placement's 3 x 3 part (its
// cofactors, turned round when the placement mirrors).
struct NormalMatrix {
    float c[3][3];

    explicit NormalMatrix(const Mat4& m) {
        auto a = [&](int r, int k) { return m.at(r, k); };
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                // Taking the next two rows and columns in a cycle gives each cofactor its sign
                // without a separate factor.
                const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, k1 = (k + 1) % 3, k2 = (k + 2) % 3;
                c[r][k] = a(r1, k1) * a(r2, k2) - a(r1, k2) * a(r2, k1);
            }
        // Only the determinant's sign matters, as the result is normalised. A scale of (2, 1, 1)
        // has cofactors 1, 2, 2, which turn the normal direction (1, 1, 0) to (1, 2, 0).
        const float det = a(0, 0) * c[0][0] + a(0, 1) * c[0][1] + a(0, 2) * c[0][2];
        if (det < 0)
            for (auto& row : c)
                for (float& v : row) v = -v;
    }
    Vec3 operator()(Vec3 n) const {
        return Vec3{c[0][0] * n.x + c[0][1] * n.y + c[0][2] * n.z, c[1][0] * n.x + c[1][1] * n.y + c[1][2] * n.z,
                    c[2][0] * n.x + c[2][1] * n.y + c[2][2] * n.z}
            .normalized();
    }
};

}  // namespace

bool StaticBatch::seeThrough(const MeshRenderer& m) {
    return m.primitive == Primitive::Blob || m.opacity * m.color.a < 0.999f;
}

void StaticBatch::add(const MeshRenderer& m) {
    // The renderer must stay alive until update() has run, which may read through this pointer.
    // After that it is only compared.
    next_.push_back({&m, m.shapeVersion(), m.transform().version()});
}

void StaticBatch::update() {
    // The comparison includes the order, so the same meshes added in another order cause a
    // rebuild.
    if (next_ != members_) {
        members_.swap(next_);
        rebuild();
    }
    next_.clear();
}

const MeshGeometry* StaticBatch::shapeOf(const MeshRenderer& m) {
    if (m.primitive == Primitive::Model) return models_.geometry(m.model);
    const int p = int(m.primitive);
    auto& slot = primitives_[p];
    if (!slot) slot = std::make_unique<MeshGeometry>(buildPrimitive(Primitive(p), drawnSegments(Primitive(p))));
    return slot.get();
}

void StaticBatch::rebuild() {
    MeshGeometry lit, unlit, see;
    for (const Member& member : members_) {
        const MeshRenderer& m = *member.renderer;
        const Transform& t = m.transform();
        // Applied from right to left: size, centre, then the object's scale, rotation and
        // position. With size 2, centre x 1 and scale 3, a point at x 0.5 goes to 1, 2 and then 6
        // before rotation.
        const Mat4 model = Mat4::trs(t.position(), t.rotation(), t.lossyScale()) * Mat4::translation(m.center) *
                           Mat4::scaling(m.size);
        const NormalMatrix normals(model);
        const MeshGeometry* shape = shapeOf(m);
        if (!shape) continue;
        // See-through is tested first, so an unlit mesh that is also see-through joins that group.
        MeshGeometry& into = seeThrough(m) ? see : m.unlit ? unlit : lit;
        const float opacity = std::clamp(m.opacity, 0.0f, 1.0f);
        const auto first = static_cast<std::uint32_t>(into.vertices.size());
        for (const MeshVertex& v : shape->vertices)
            into.vertices.push_back({model.transformPoint(v.position), normals(v.normal),
                                     {v.color.r * m.color.r, v.color.g * m.color.g, v.color.b * m.color.b, v.color.a * m.color.a * opacity}});
        // Indices count from the shape's own first vertex: with 24 vertices already merged, index
        // 5 becomes 29.
        for (std::uint32_t i : shape->indices) into.indices.push_back(first + i);
    }
    lit_.upload(lit);
    unlit_.upload(unlit);
    seeThrough_.upload(see);
}

}  // namespace eng

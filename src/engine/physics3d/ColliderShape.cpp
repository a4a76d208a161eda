/*
 * Turns a collider's fields and its object's world scale into a Bullet shape, plus the offset that
 * places it in the object's frame. buildShape picks the case by the impl's kind, which must match
 * the collider's class because the casts are unchecked. Sizes use the absolute scale, centres the
 * signed one. Terrain has its own helper, which returns no shape for a grid that does not fit.
 */
#include "engine/physics3d/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"

namespace eng {

namespace {

// Below this a dimension is degenerate; Bullet's margins need something to stand on.
constexpr float kMinExtent = 1e-3f;
constexpr float kBoxMargin = 0.04f;

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

std::unique_ptr<btCollisionShape> terrainShape(TerrainCollider& t, Collider::Impl& ci, Vec3 s) {
    const bool fits = t.columns >= 2 && t.rows >= 2 && t.cellSize > 0 &&
                      t.heights.size() == static_cast<std::size_t>(t.columns) * static_cast<std::size_t>(t.rows);
    if (!fits) {
        t.gameObject().world().engine().log().error(
            "TerrainCollider on \"" + t.gameObject().path() + "\": " + std::to_string(t.heights.size()) +
            " heights do not fill a " + std::to_string(t.columns) + " x " + std::to_string(t.rows) + " grid");
        ci.heights.clear();
        return nullptr;
    }
    // The shape keeps a raw pointer into this copy, so the vector must not be resized or freed
    // while the shape is in use.
    ci.heights = t.heights;
    const auto [lo, hi] = std::minmax_element(ci.heights.begin(), ci.heights.end());
    const float minH = *lo, maxH = *hi;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(t.columns, t.rows, ci.heights.data(), minH, maxH,
                                                             1, false);
    // Grid points are one unit apart before scaling: cell size 2 at x scale 3 puts columns 6
    // apart.
    shape->setLocalScaling(btVector3(t.cellSize * s.x, s.y, t.cellSize * s.z));
    shape->buildAccelerator();
    // Bullet centres the grid on its bounding box, heights included; the object holds height 0.
    ci.shapeOffset.setOrigin(btVector3(0, 0.5f * (minH + maxH) * s.y, 0));
    return shape;
}

}  // namespace

// Box is the fallback, so a new collider class needs its own test here.
ShapeKind shapeKindOf(const Collider& c) {
    if (dynamic_cast<const SphereCollider*>(&c)) return ShapeKind::Sphere;
    if (dynamic_cast<const CapsuleCollider*>(&c)) return ShapeKind::Capsule;
    if (dynamic_cast<const TerrainCollider*>(&c)) return ShapeKind::Terrain;
    return ShapeKind::Box;
}

void buildShape(Collider& c) {
    Collider::Impl& ci = *c.impl();
    const Vec3 scale = c.transform().lossyScale();
    const Vec3 s = absolute(scale);
    ci.builtScale = scale;
    ci.shapeDirty = false;
    // Reset first, because a rejected terrain grid leaves the offset untouched.
    ci.shapeOffset.setIdentity();

    std::unique_ptr<btCollisionShape> shape;
    switch (ci.kind) {
        case ShapeKind::Box: {
            auto& b = static_cast<BoxCollider&>(c);
            const Vec3 half = eng::scale(absolute(b.size), s) * 0.5f;
            const btVector3 h(std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent));
            auto box = std::make_unique<btBoxShape>(h);
            // The margin lies inside the box, so it is held to half the thinnest half extent: 0.05
            // gives 0.025, while 0.5 keeps 0.04.
            box->setMargin(std::min<btScalar>(kBoxMargin, 0.5f * h[h.minAxis()]));
            shape = std::move(box);
            // The signed scale mirrors the centre: an x of 1 at scale -2 lands at -2.
            ci.shapeOffset.setOrigin(toBt(eng::scale(scale, b.center)));
            break;
        }
        case ShapeKind::Sphere: {
            auto& sp = static_cast<SphereCollider&>(c);
            // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            shape = std::make_unique<btSphereShape>(std::max(std::fabs(sp.radius) * largest(s), kMinExtent));
            ci.shapeOffset.setOrigin(toBt(eng::scale(scale, sp.center)));
            break;
        }
        case ShapeKind::Capsule: {
            auto& k = static_cast<CapsuleCollider&>(c);
            const int axis = std::clamp(k.direction, 0, 2);
            const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
            const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            // Direction 1, radius 0.5 and height 2 at scale (2, 3, 1) give r = 1 and a cap
            // distance of 6 - 2 = 4. A scaled height below twice r gives 0, which leaves a plain
            // ball.
            const float r = std::max(std::fabs(k.radius) * across, kMinExtent);
            // The height is end to end; Bullet wants the distance between the cap centres.
            const float between = std::max(std::fabs(k.height) * along - 2 * r, 0.0f);
            if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, between);
            else if (axis == 1) shape = std::make_unique<btCapsuleShape>(r, between);
            else shape = std::make_unique<btCapsuleShapeZ>(r, between);
            ci.shapeOffset.setOrigin(toBt(eng::scale(scale, k.center)));
            break;
        }
        case ShapeKind::Terrain:
            shape = terrainShape(static_cast<TerrainCollider&>(c), ci, s);
            break;
    }
    ci.shape = std::move(shape);
}

}  // namespace eng

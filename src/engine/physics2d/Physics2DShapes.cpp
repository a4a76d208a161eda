/*
 * Turns a 2D collider into Box2D fixtures on a given body. placementOf works out where the
 * collider sits relative to its host, a ShapeFrame applies that placement to points, and
 * buildFixtures picks the shape by the collider's concrete type and hands the mapped points to the
 * small add functions. These all end by calling addFixture or refuse the shape with a logged
 * error, which leaves it without that fixture. Scale is baked into the points, because Box2D
 * bodies have only position and angle; a change of scale therefore needs a rebuild.
 */
#include "engine/physics2d/Physics2DShapes.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Rigidbody2DImpl.h"

namespace eng::physics2d {

namespace {

// Box2D refuses points closer than this on one shape.
constexpr float kMinPointGap = 0.005f;

// Compares squares to spare a root: points 0.003 apart give 0.000009 against 0.000025 and count as
// one.
bool farApart(b2Vec2 a, b2Vec2 b) { return b2DistanceSquared(a, b) > kMinPointGap * kMinPointGap; }

// Twice the signed area of the hull would be zero for points on one line.
bool spansArea(const std::vector<b2Vec2>& pts) {
    // Each later point forms a triangle with the first two, and one triangle with area is enough.
    // (0,0), (1,0), (2,0) gives 0 and fails; adding (1,1) gives 1 and passes. Fewer than three
    // points never enter the loop and fail as well.
    for (std::size_t i = 2; i < pts.size(); ++i)
        if (std::fabs(b2Cross(pts[1] - pts[0], pts[i] - pts[0])) > 1e-6f) return true;
    return false;
}

void addFixture(Collider2D& c, b2Body& body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    // The body's mass is set apart: density only spreads it, and a trigger weighs nothing.
    def.density = c.isTrigger() ? 0.0f : 1.0f;
    def.friction = c.friction();
    def.restitution = c.bounciness();
    def.isSensor = c.isTrigger();
    // Leads from a Box2D fixture back to its collider. It is a plain address, so the fixture must
    // be gone before the collider's Impl is.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c.impl());
    // Box2D clones the shape here, which is why callers can pass one that lives on their stack.
    c.impl().fixtures.push_back(body.CreateFixture(&def));
}

void addPolygon(Collider2D& c, b2Body& body, const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || !spansArea(pts)) {
        c.gameObject().world().engine().log().error(c.gameObject().name() +
                                                    ": a 2D polygon needs 3 to 8 points around an area");
        return;
    }
    b2PolygonShape shape;
    // Set builds the convex hull of the points, so their winding does not matter (a mirroring
    // scale reverses it) and a dent in the outline is filled.
    shape.Set(pts.data(), static_cast<int>(pts.size()));
    addFixture(c, body, shape);
}

void addCircle(Collider2D& c, b2Body& body, b2Vec2 centre, float radius) {
    b2CircleShape shape;
    shape.m_p = centre;
    // A radius of 0 still yields a small circle of 0.005 rather than a degenerate shape.
    shape.m_radius = std::max(radius, kMinPointGap);
    addFixture(c, body, shape);
}

}  // namespace

Placement2D placementOf(const Collider2D& c) {
    const Transform& t = c.transform();
    const Vec3 s = t.lossyScale();
    Placement2D p;
    p.scale = {s.x, s.y};
    // Turns the world offset back by the host's angle. With the host at (2,0) turned by 90 degrees
    // and the collider at (2,1), the offset (0,1) becomes (1,0) in the host's frame. Without a
    // host only the scale is filled in, so moving such a collider does not change its placement,
    // and refresh can shift its own body instead of rebuilding it.
    if (const Rigidbody2D* host = c.impl().host) {
        const Transform& bt = host->transform();
        const Vec2 d = planarPosition(t) - planarPosition(bt);
        const float a = planarAngle(bt);
        const float cs = std::cos(a), sn = std::sin(a);
        p.position = {cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
        p.angle = planarAngle(t) - a;
    }
    return p;
}

void buildFixtures(Collider2D& c, b2Body& body, const ShapeFrame& f) {
    const Vec2 o = c.offset();
    if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
        const Vec2 h = box->size() * 0.5f;
        addPolygon(c, body, {f(o + Vec2(-h.x, -h.y)), f(o + Vec2(h.x, -h.y)), f(o + Vec2(h.x, h.y)), f(o + Vec2(-h.x, h.y))});
    } else if (auto* circle = dynamic_cast<CircleCollider2D*>(&c)) {
        addCircle(c, body, f(o), f.radius(circle->radius()));
    } else if (auto* capsule = dynamic_cast<CapsuleCollider2D*>(&c)) {
        // Scaled before the radius is chosen, since the scale can change which side is the
        // shorter; fabs keeps a mirrored object's size positive. Size (1,3) at scale 1 gives r 0.5
        // and reach 1: a 1 by 2 box with a circle at each end, 3 high in all.
        const Vec2 size{std::fabs(capsule->size().x * f.placement.scale.x), std::fabs(capsule->size().y * f.placement.scale.y)};
        const float r = std::min(size.x, size.y) * 0.5f;
        const bool upright = size.y >= size.x;
        const float reach = (std::max(size.x, size.y) * 0.5f - r);
        // Ends and middle in the scaled frame; the frame then only rotates and moves them.
        ShapeFrame unscaled = f;
        // The sizes already carry the scale; leaving it in the frame would apply it twice.
        unscaled.placement.scale = {1, 1};
        const Vec2 centre{o.x * f.placement.scale.x, o.y * f.placement.scale.y};
        const Vec2 axis = upright ? Vec2(0, reach) : Vec2(reach, 0);
        // A capsule about as wide as it is long has no middle worth a polygon, so one circle
        // stands for it.
        if (reach > kMinPointGap) {
            const Vec2 side = upright ? Vec2(r, 0) : Vec2(0, r);
            addPolygon(c, body, {unscaled(centre - axis - side), unscaled(centre - axis + side),
                                 unscaled(centre + axis + side), unscaled(centre + axis - side)});
            addCircle(c, body, unscaled(centre - axis), r);
            addCircle(c, body, unscaled(centre + axis), r);
        } else {
            addCircle(c, body, unscaled(centre), r);
        }
    } else if (auto* poly = dynamic_cast<PolygonCollider2D*>(&c)) {
        std::vector<b2Vec2> pts;
        for (Vec2 p : poly->points()) pts.push_back(f(o + p));
        addPolygon(c, body, pts);
    } else if (auto* edge = dynamic_cast<EdgeCollider2D*>(&c)) {
        std::vector<b2Vec2> pts;
        for (Vec2 p : edge->points()) {
            const b2Vec2 q = f(o + p);
            // Compared with the last point kept, not the last one read, so a run of tiny steps
            // still yields a point once it has gone far enough.
            if (pts.empty() || farApart(pts.back(), q)) pts.push_back(q);
        }
        if (pts.size() < 2) {
            c.gameObject().world().engine().log().error(c.gameObject().name() + ": a 2D edge needs two distinct points");
            return;
        }
        if (pts.size() == 2) {
            b2EdgeShape shape;
            shape.SetTwoSided(pts[0], pts[1]);
            addFixture(c, body, shape);
        } else {
            b2ChainShape shape;
            // The chain needs a neighbour beyond each end for smooth contacts. Both are made by
            // extending the end segments straight on: starting (0,0), (1,0), the one before is
            // (-1,0).
            const b2Vec2 before = pts[0] + (pts[0] - pts[1]);
            const b2Vec2 after = pts.back() + (pts.back() - pts[pts.size() - 2]);
            shape.CreateChain(pts.data(), static_cast<int>(pts.size()), before, after);
            addFixture(c, body, shape);
        }
    }
}

}  // namespace eng::physics2d

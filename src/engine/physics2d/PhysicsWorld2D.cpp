#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Collider2DImpl.h"
#include "engine/physics2d/HingeJoint2DImpl.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2DImpl.h"

namespace eng {

namespace {

constexpr float kGravity = -9.81f;
// Box2D refuses points closer than this on one shape.
constexpr float kMinPointGap = 0.005f;

bool live(const Collider2D* c) { return c->impl().world != nullptr; }

std::uint64_t keyOf(unsigned a, unsigned b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

b2BodyType b2TypeOf(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// The nearest enabled Rigidbody2D on the collider's object or above it.
Rigidbody2D* hostOf(const Collider2D& c) {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* b = dynamic_cast<Rigidbody2D*>(comp.get()); b && b->impl().world) return b;
    return nullptr;
}

Collider2D* colliderOf(b2Fixture* f) {
    auto* impl = reinterpret_cast<Collider2D::Impl*>(f->GetUserData().pointer);
    return impl ? &impl->owner : nullptr;
}

// ---- Shapes ---------------------------------------------------------------------------------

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

Placement2D placementOf(const Collider2D& c) {
    const Transform& t = c.transform();
    const Vec3 s = t.lossyScale();
    Placement2D p;
    p.scale = {s.x, s.y};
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

bool farApart(b2Vec2 a, b2Vec2 b) { return b2DistanceSquared(a, b) > kMinPointGap * kMinPointGap; }

// Twice the signed area of the hull would be zero for points on one line.
bool spansArea(const std::vector<b2Vec2>& pts) {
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
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c.impl());
    c.impl().fixtures.push_back(body.CreateFixture(&def));
}

void addPolygon(Collider2D& c, b2Body& body, const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || !spansArea(pts)) {
        c.gameObject().world().engine().log().error(c.gameObject().name() +
                                                    ": a 2D polygon needs 3 to 8 points around an area");
        return;
    }
    b2PolygonShape shape;
    shape.Set(pts.data(), static_cast<int>(pts.size()));
    addFixture(c, body, shape);
}

void addCircle(Collider2D& c, b2Body& body, b2Vec2 centre, float radius) {
    b2CircleShape shape;
    shape.m_p = centre;
    shape.m_radius = std::max(radius, kMinPointGap);
    addFixture(c, body, shape);
}

void buildFixtures(Collider2D& c, b2Body& body, const ShapeFrame& f) {
    const Vec2 o = c.offset();
    if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
        const Vec2 h = box->size() * 0.5f;
        addPolygon(c, body, {f(o + Vec2(-h.x, -h.y)), f(o + Vec2(h.x, -h.y)), f(o + Vec2(h.x, h.y)), f(o + Vec2(-h.x, h.y))});
    } else if (auto* circle = dynamic_cast<CircleCollider2D*>(&c)) {
        addCircle(c, body, f(o), f.radius(circle->radius()));
    } else if (auto* capsule = dynamic_cast<CapsuleCollider2D*>(&c)) {
        const Vec2 size{std::fabs(capsule->size().x * f.placement.scale.x), std::fabs(capsule->size().y * f.placement.scale.y)};
        const float r = std::min(size.x, size.y) * 0.5f;
        const bool upright = size.y >= size.x;
        const float reach = (std::max(size.x, size.y) * 0.5f - r);
        // Ends and middle in the scaled frame; the frame then only rotates and moves them.
        ShapeFrame unscaled = f;
        unscaled.placement.scale = {1, 1};
        const Vec2 centre{o.x * f.placement.scale.x, o.y * f.placement.scale.y};
        const Vec2 axis = upright ? Vec2(0, reach) : Vec2(reach, 0);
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
            const b2Vec2 before = pts[0] + (pts[0] - pts[1]);
            const b2Vec2 after = pts.back() + (pts.back() - pts[pts.size() - 2]);
            shape.CreateChain(pts.data(), static_cast<int>(pts.size()), before, after);
            addFixture(c, body, shape);
        }
    }
}

// ---- Bodies ---------------------------------------------------------------------------------

// The body's mass as set, its centre as set or the colliders' centroid, and the spread of the
// colliders for its inertia.
void applyMass(Rigidbody2D& rb) {
    Rigidbody2D::Impl& bi = rb.impl();
    bi.massDirty = false;
    b2Body* b = bi.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData shape;
    b->GetMassData(&shape);
    const bool hasArea = b->GetFixtureList() && shape.mass > 0;
    const float m = rb.mass();
    b2MassData md;
    md.mass = m;
    md.center = toB2(rb.centerOfMass());
    // Inertia about the centroid, scaled to the mass, then moved to the chosen centre.
    const float centroidInertia = hasArea ? (shape.I - shape.mass * b2Dot(shape.center, shape.center)) * (m / shape.mass)
                                          : m * 0.02f;
    md.I = std::max(centroidInertia, 1e-6f) + m * b2Dot(md.center, md.center);
    b->SetMassData(&md);
}

void createBody(PhysicsWorld2D::Impl& w, Rigidbody2D& rb) {
    Rigidbody2D::Impl& bi = rb.impl();
    b2BodyDef def;
    def.type = b2TypeOf(rb.bodyType());
    def.position = toB2(planarPosition(rb.transform()));
    def.angle = planarAngle(rb.transform());
    def.linearVelocity = toB2(bi.velocity);
    def.angularVelocity = bi.angularVelocity;
    def.gravityScale = rb.gravityScale();
    def.fixedRotation = rb.freezeRotation();
    def.linearDamping = rb.linearDrag();
    def.angularDamping = rb.angularDrag();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    bi.body = w.world.CreateBody(&def);
    bi.syncedVersion = rb.transform().version();
    bi.massDirty = true;
}

void destroyJoint(PhysicsWorld2D::Impl& w, HingeJoint2D& j) {
    if (!j.impl().joint) return;
    w.world.DestroyJoint(j.impl().joint);
    j.impl().joint = nullptr;
}

void destroyFixtures(PhysicsWorld2D::Impl& w, Collider2D& c) {
    Collider2D::Impl& ci = c.impl();
    for (b2Fixture* f : ci.fixtures) f->GetBody()->DestroyFixture(f);
    ci.fixtures.clear();
    if (ci.ownBody) {
        w.world.DestroyBody(ci.ownBody);
        ci.ownBody = nullptr;
    }
    if (ci.host) ci.host->impl().massDirty = true;
    ci.shapeDirty = true;
}

void buildCollider(PhysicsWorld2D::Impl& w, Collider2D& c) {
    Collider2D::Impl& ci = c.impl();
    destroyFixtures(w, c);
    ci.shapeDirty = false;
    ci.built = placementOf(c);
    ci.syncedVersion = c.transform().version();
    b2Body* body = ci.host ? ci.host->impl().body : nullptr;
    if (!body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(planarPosition(c.transform()));
        def.angle = planarAngle(c.transform());
        ci.ownBody = w.world.CreateBody(&def);
        body = ci.ownBody;
    }
    buildFixtures(c, *body, ShapeFrame{ci.built});
    if (ci.host) ci.host->impl().massDirty = true;
}

Rigidbody2D* ownBodyOf(const HingeJoint2D& j) {
    Rigidbody2D* b = j.gameObject().getComponent<Rigidbody2D>();
    return b && b->impl().body ? b : nullptr;
}

void createJoint(PhysicsWorld2D::Impl& w, HingeJoint2D& j) {
    Rigidbody2D* own = ownBodyOf(j);
    Rigidbody2D* other = j.connectedBody();
    if (!own || !other || other == own || !other->impl().body) return;
    b2RevoluteJointDef def;
    const Vec3 anchor = j.transform().transformPoint({j.anchor().x, j.anchor().y, 0});
    def.Initialize(own->impl().body, other->impl().body, b2Vec2(anchor.x, anchor.y));
    def.collideConnected = false;
    def.enableMotor = j.useMotor();
    def.motorSpeed = j.motor().motorSpeed * kDegToRad;
    def.maxMotorTorque = std::fabs(j.motor().maxMotorTorque);
    j.impl().joint = static_cast<b2RevoluteJoint*>(w.world.CreateJoint(&def));
}

// ---- Reports --------------------------------------------------------------------------------

const char* hookName(int phase, bool trigger) {
    static const char* names[2][3] = {{"onCollisionEnter2D", "onCollisionStay2D", "onCollisionExit2D"},
                                      {"onTriggerEnter2D", "onTriggerStay2D", "onTriggerExit2D"}};
    return names[trigger ? 1 : 0][phase];
}

enum Phase { kEnter = 0, kStay = 1, kExit = 2 };

Vec2 velocityOf(const Collider2D* c) {
    const Rigidbody2D* h = c->impl().host;
    return h && h->impl().body ? fromB2(h->impl().body->GetLinearVelocity()) : Vec2{};
}

// One contact hook call; small enough for std::function to hold without allocating.
struct HookCall {
    Behaviour* behaviour;
    int phase;
    bool trigger;
    Collider2D* other;
    const Collision2D* collision;

    void operator()() const {
        Behaviour& b = *behaviour;
        if (trigger) {
            if (phase == kEnter) b.onTriggerEnter2D(*other);
            else if (phase == kStay) b.onTriggerStay2D(*other);
            else b.onTriggerExit2D(*other);
        } else {
            if (phase == kEnter) b.onCollisionEnter2D(*collision);
            else if (phase == kStay) b.onCollisionStay2D(*collision);
            else b.onCollisionExit2D(*collision);
        }
    }
};

void deliverTo(World& world, GameObject& target, int phase, bool trigger, Collider2D& other, const Collision2D& col) {
    // Hooks may add components: only those present when the report began are called.
    const std::size_t n = target.components().size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* b = dynamic_cast<Behaviour*>(target.components()[i].get());
        if (!b || !b->takes2DContacts() || !b->isActiveAndEnabled()) continue;
        const HookCall call{b, phase, trigger, &other, &col};
        const HookCall* p = &call;
        world.guard(*b, hookName(phase, trigger), [p] { (*p)(); });
    }
}

void deliverSide(World& world, Collider2D* self, Collider2D* other, const ContactPair2D& p, Vec2 normal, int phase) {
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.gameObject = &other->gameObject();
    col.rigidbody = other->impl().host;
    col.point = phase == kExit ? Vec2{} : p.point;
    col.normal = normal;
    col.relativeVelocity = velocityOf(other) - velocityOf(self);
    GameObject& own = self->gameObject();
    deliverTo(world, own, phase, p.trigger, *other, col);
    const Rigidbody2D* host = self->impl().host;
    if (host && host->alive() && &host->gameObject() != &own) deliverTo(world, host->gameObject(), phase, p.trigger, *other, col);
}

void deliver(World& world, const ContactPair2D& p, int phase) {
    deliverSide(world, p.a, p.b, p, p.normal, phase);
    deliverSide(world, p.b, p.a, p, p.normal * -1.0f, phase);
}

void gather(PhysicsWorld2D::Impl& w) {
    w.found.clear();
    for (b2Contact* c = w.world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* ca = colliderOf(c->GetFixtureA());
        Collider2D* cb = colliderOf(c->GetFixtureB());
        if (!ca || !cb || ca == cb) continue;
        ContactPair2D p;
        const bool aFirst = ca->impl().serial < cb->impl().serial;
        p.key = keyOf(ca->impl().serial, cb->impl().serial);
        p.a = aFirst ? ca : cb;
        p.b = aFirst ? cb : ca;
        p.trigger = ca->isTrigger() || cb->isTrigger();
        if (!p.trigger) {
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            const int points = c->GetManifold()->pointCount;
            if (points > 0) p.point = fromB2(points > 1 ? 0.5f * (m.points[0] + m.points[1]) : m.points[0]);
            // Box2D's normal points from fixture A towards B; ours from b towards a.
            const Vec2 n = fromB2(m.normal);
            p.normal = aFirst ? n * -1.0f : n;
        }
        w.found.push_back(p);
    }
    std::stable_sort(w.found.begin(), w.found.end(), [](const ContactPair2D& x, const ContactPair2D& y) { return x.key < y.key; });
    // A collider of several fixtures may touch through more than one: one pair each.
    w.found.erase(std::unique(w.found.begin(), w.found.end(),
                              [](const ContactPair2D& x, const ContactPair2D& y) { return x.key == y.key; }),
                  w.found.end());
}

// Delivers the exits of pairs whose side left, and of any that leave meanwhile.
void flushPending(PhysicsWorld2D::Impl& w) {
    World& world = w.engine.world();
    while (!w.pending.empty()) {
        w.flushing.swap(w.pending);
        w.pending.clear();
        for (const ContactPair2D& p : w.flushing) deliver(world, p, kExit);
        w.flushing.clear();
    }
}

void report(PhysicsWorld2D::Impl& w) {
    World& world = w.engine.world();
    gather(w);
    // Diff against the last step, both lists by key; events go out in key order.
    std::vector<ContactEvent2D>& events = w.events;
    events.clear();
    w.exits.clear();
    std::size_t i = 0, j = 0;
    std::vector<ContactPair2D>& prev = w.current;
    while (i < prev.size() || j < w.found.size()) {
        if (i < prev.size() && prev[i].dropped) { ++i; continue; }
        if (j >= w.found.size() || (i < prev.size() && prev[i].key < w.found[j].key)) {
            if (prev[i].announced) {
                w.exits.push_back(prev[i]);
                events.push_back({kExit, w.exits.size() - 1});
            }
            ++i;
        } else if (i >= prev.size() || w.found[j].key < prev[i].key) {
            events.push_back({kEnter, j++});
        } else {
            w.found[j].announced = prev[i].announced;
            events.push_back({w.found[j].announced ? kStay : kEnter, j});
            ++i, ++j;
        }
    }
    w.current.swap(w.found);
    for (const ContactEvent2D& e : events) {
        if (e.phase == kExit) {
            deliver(world, w.exits[e.index], kExit);
            continue;
        }
        ContactPair2D& p = w.current[e.index];
        // A side that left during this report gets its exit from the pending list, if it entered.
        if (p.dropped || !live(p.a) || !live(p.b)) continue;
        if (e.phase == kEnter) p.announced = true;
        const ContactPair2D copy = p;  // hooks may end pairs while this one is reported
        deliver(world, copy, e.phase);
    }
    flushPending(w);
}

}  // namespace

PhysicsWorld2D::Impl::Impl(Engine& e) : engine(e), world(b2Vec2(0, kGravity)) {}

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components normally go first; any left lose their Box2D objects with the world.
    Impl& w = *impl_;
    for (Collider2D* c : w.colliders) {
        c->impl().world = nullptr;
        c->impl().fixtures.clear();
        c->impl().ownBody = nullptr;
        c->impl().host = nullptr;
    }
    for (Rigidbody2D* b : w.bodies) {
        b->impl().world = nullptr;
        b->impl().body = nullptr;
        b->impl().members.clear();
    }
    for (HingeJoint2D* j : w.joints) {
        j->impl().world = nullptr;
        j->impl().joint = nullptr;
    }
}

Vec2 PhysicsWorld2D::gravity() const { return fromB2(impl_->world.GetGravity()); }

void PhysicsWorld2D::setGravity(Vec2 g) {
    impl_->world.SetGravity(toB2(g));
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// ---- Registration ---------------------------------------------------------------------------

void PhysicsWorld2D::add(Rigidbody2D& body) {
    Impl& w = *impl_;
    if (body.impl().world) return;
    body.impl().world = this;
    body.impl().depth = depthOf(body.gameObject());
    // Parents before children, so that writing a parent's placement never moves a child's body.
    auto at = std::upper_bound(w.bodies.begin(), w.bodies.end(), body.impl().depth,
                               [](int d, const Rigidbody2D* b) { return d < b->impl().depth; });
    w.bodies.insert(at, &body);
    w.structureDirty = true;
}

void PhysicsWorld2D::remove(Rigidbody2D& body) {
    Impl& w = *impl_;
    Rigidbody2D::Impl& bi = body.impl();
    if (!bi.world) return;
    for (HingeJoint2D* j : w.joints) {
        b2RevoluteJoint* bj = j->impl().joint;
        if (bj && (bj->GetBodyA() == bi.body || bj->GetBodyB() == bi.body)) destroyJoint(w, *j);
    }
    for (Collider2D* c : w.colliders)
        if (c->impl().host == &body) {
            destroyFixtures(w, *c);
            c->impl().host = nullptr;
        }
    if (bi.body) {
        // Keep the motion for when it comes back.
        bi.velocity = fromB2(bi.body->GetLinearVelocity());
        bi.angularVelocity = bi.body->GetAngularVelocity();
        w.world.DestroyBody(bi.body);
        bi.body = nullptr;
    }
    bi.members.clear();
    bi.world = nullptr;
    std::erase(w.bodies, &body);
    w.structureDirty = true;
}

void PhysicsWorld2D::add(Collider2D& collider) {
    Impl& w = *impl_;
    Collider2D::Impl& ci = collider.impl();
    if (ci.world) return;
    ci.world = this;
    if (ci.serial == 0) ci.serial = w.nextSerial++;
    ci.shapeDirty = true;
    w.colliders.push_back(&collider);
    w.structureDirty = true;
}

void PhysicsWorld2D::remove(Collider2D& collider) {
    Impl& w = *impl_;
    Collider2D::Impl& ci = collider.impl();
    if (!ci.world) return;
    destroyFixtures(w, collider);
    if (ci.host) std::erase(ci.host->impl().members, &collider);
    ci.host = nullptr;
    ci.world = nullptr;
    std::erase(w.colliders, &collider);
    for (ContactPair2D& p : w.current)
        if (!p.dropped && (p.a == &collider || p.b == &collider)) {
            p.dropped = true;
            if (p.announced) w.pending.push_back(p);
        }
    w.structureDirty = true;
}

void PhysicsWorld2D::forget(Collider2D& collider) {
    Impl& w = *impl_;
    remove(collider);
    auto has = [&collider](const ContactPair2D& p) { return p.a == &collider || p.b == &collider; };
    std::erase_if(w.current, has);
    std::erase_if(w.pending, has);
    std::erase_if(w.flushing, has);
}

void PhysicsWorld2D::add(HingeJoint2D& joint) {
    Impl& w = *impl_;
    if (joint.impl().world) return;
    joint.impl().world = this;
    w.joints.push_back(&joint);
    w.structureDirty = true;
}

void PhysicsWorld2D::remove(HingeJoint2D& joint) {
    Impl& w = *impl_;
    if (!joint.impl().world) return;
    destroyJoint(w, joint);
    joint.impl().world = nullptr;
    std::erase(w.joints, &joint);
}

// ---- Bringing Box2D up to date --------------------------------------------------------------

void PhysicsWorld2D::refresh() {
    Impl& w = *impl_;
    if (w.structureDirty) {
        w.structureDirty = false;
        w.reshapeNeeded = true;
        for (Rigidbody2D* b : w.bodies) {
            if (!b->impl().body) createBody(w, *b);
            b->impl().members.clear();
        }
        for (Collider2D* c : w.colliders) {
            Collider2D::Impl& ci = c->impl();
            Rigidbody2D* host = hostOf(*c);
            if (host != ci.host) {
                destroyFixtures(w, *c);
                ci.host = host;
            }
            if (host) host->impl().members.push_back(c);
        }
        for (HingeJoint2D* j : w.joints)
            if (!j->impl().joint) createJoint(w, *j);
    }

    // Code moved bodies: teleport them.
    for (Rigidbody2D* b : w.bodies) {
        Rigidbody2D::Impl& bi = b->impl();
        const Transform& t = b->transform();
        if (t.version() == bi.syncedVersion) continue;
        bi.body->SetTransform(toB2(planarPosition(t)), planarAngle(t));
        bi.body->SetAwake(true);
        bi.syncedVersion = t.version();
    }
    // Code moved or rescaled colliders: a static one follows its object; any whose placement
    // on its body or whose scale changed is rebuilt.
    for (Collider2D* c : w.colliders) {
        Collider2D::Impl& ci = c->impl();
        const Transform& t = c->transform();
        if (!ci.shapeDirty && t.version() != ci.syncedVersion) {
            ci.syncedVersion = t.version();
            if (!(placementOf(*c) == ci.built)) {
                ci.shapeDirty = true;
                w.reshapeNeeded = true;
            } else if (ci.ownBody) {
                ci.ownBody->SetTransform(toB2(planarPosition(t)), planarAngle(t));
            }
        }
    }
    if (w.reshapeNeeded) {
        w.reshapeNeeded = false;
        for (Collider2D* c : w.colliders)
            if (c->impl().shapeDirty) buildCollider(w, *c);
    }
    for (Rigidbody2D* b : w.bodies)
        if (b->impl().massDirty) applyMass(*b);
}

// ---- The step -------------------------------------------------------------------------------

namespace {

// Transforms of moving bodies follow Box2D, parents first.
void pullTransforms(PhysicsWorld2D::Impl& w) {
    for (Rigidbody2D* b : w.bodies) {
        b2Body* body = b->impl().body;
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        Transform& t = b->transform();
        const b2Vec2 p = body->GetPosition();
        t.setPosition({p.x, p.y, t.position().z});
        t.setRotation(Quat::euler({0, 0, body->GetAngle() * kRadToDeg}));
    }
    // Children moved with their parents: what physics wrote is not a move by code.
    for (Rigidbody2D* b : w.bodies) b->impl().syncedVersion = b->transform().version();
    for (Collider2D* c : w.colliders)
        if (c->impl().host) c->impl().syncedVersion = c->transform().version();
}

}  // namespace

void PhysicsWorld2D::fixedStep(float dt) {
    Impl& w = *impl_;
    flushPending(w);
    refresh();
    if (w.bodies.empty() && w.colliders.empty()) {
        w.current.clear();
        return;
    }
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    pullTransforms(w);
    report(w);
}

void PhysicsWorld2D::collect() { flushPending(*impl_); }

}  // namespace eng

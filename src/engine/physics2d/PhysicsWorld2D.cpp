/*
 * Keeps a Box2D world matched to the enabled bodies, colliders and joints and steps it. Adding or
 * removing a component mostly updates lists and sets dirty flags; refresh later creates the
 * bodies, finds each collider's host and rebuilds what changed. A step runs in a fixed order:
 * pending exits, refresh, the Box2D step, transforms pulled back, contact report. Transform
 * versions tell moves by code from moves by physics, so a pulled placement is not pushed back as a
 * teleport. The lists hold plain pointers, so a component must be removed before it is freed.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Collider2DImpl.h"
#include "engine/physics2d/HingeJoint2DImpl.h"
#include "engine/physics2d/Physics2DBodies.h"
#include "engine/physics2d/Physics2DContacts.h"
#include "engine/physics2d/Physics2DShapes.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2DImpl.h"

namespace eng {

using namespace physics2d;

namespace {

constexpr float kGravity = -9.81f;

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

}  // namespace

PhysicsWorld2D::Impl::Impl(Engine& e) : engine(e), world(b2Vec2(0, kGravity)) { world.SetContactListener(&touchWatch); }

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components normally go first; any left lose their Box2D objects with the world.
    Impl& w = *impl_;
    // The components may outlive this world, so each pointer into it is cleared. Fixtures, bodies
    // and joints are only forgotten, not destroyed one by one, as the Box2D world frees them
    // itself.
    for (Collider2D* c : w.colliders) {
        c->transform().unwatch(c->impl());
        c->impl().queued = false;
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
    // Sleeping bodies are not simulated, so without waking them a resting body would ignore the
    // new gravity.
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
    // upper_bound places a body after those of equal depth: at depths 0, 1, 1, 2 a new 1 goes in
    // before the 2. The Box2D body itself is created by the next refresh.
    w.bodies.insert(at, &body);
    w.structureDirty = true;
}

void PhysicsWorld2D::remove(Rigidbody2D& body) {
    Impl& w = *impl_;
    Rigidbody2D::Impl& bi = body.impl();
    if (!bi.world) return;
    // Joints and fixtures go before the body, because DestroyBody would free whatever is still
    // attached and leave the pointers held by the joints and colliders dangling.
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
    // Colliders that lost this host look for another at the next refresh, perhaps a body further
    // up the hierarchy.
    w.structureDirty = true;
}

void PhysicsWorld2D::add(Collider2D& collider) {
    Impl& w = *impl_;
    Collider2D::Impl& ci = collider.impl();
    if (ci.world) return;
    ci.world = this;
    // Given once and kept when the collider is disabled and enabled again, so its place in the
    // contact order stays that of its first enabling.
    if (ci.serial == 0) ci.serial = w.nextSerial++;
    ci.shapeDirty = true;
    w.colliders.push_back(&collider);
    collider.transform().watch(ci);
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
    collider.transform().unwatch(ci);
    // The moved list holds plain pointers, so a collider that leaves while queued must come out of
    // it before refresh walks the list.
    if (ci.queued) {
        std::erase(w.moved, &collider);
        ci.queued = false;
    }
    // Pairs are marked here, not erased. Only a pair whose enter was told owes an exit, and the
    // dropped mark stops a second exit from being queued when the other side leaves later.
    for (ContactPair2D& p : w.current)
        if (!p.dropped && (p.a == &collider || p.b == &collider)) {
            p.dropped = true;
            if (p.announced) w.pending.push_back(p);
        }
    w.structureDirty = true;
}

void PhysicsWorld2D::forget(Collider2D& collider) {
    Impl& w = *impl_;
    // Must come first: remove can itself queue exits for this collider, and the erasing below then
    // takes them out again. The erasing also matters when remove returns at once, since a collider
    // disabled earlier may still be named in these lists.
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

void Collider2D::Impl::transformChanged() {
    // The queued flag keeps a collider in the list once however often it moves between refreshes.
    // Changes made while pulling come from physics and are ignored.
    if (!world || queued || world->impl().pulling) return;
    queued = true;
    world->impl().moved.push_back(&owner);
}

void PhysicsWorld2D::refresh() {
    Impl& w = *impl_;
    // Remembered because the flag is cleared at once, while the collider pass below still needs
    // it.
    const bool wholeWorld = w.structureDirty;
    if (w.structureDirty) {
        w.structureDirty = false;
        w.reshapeNeeded = true;
        // Bodies come first, as colliders and joints attach to them. The member lists are emptied
        // here and filled again by the collider loop, so each collider ends up with its current
        // host alone.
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
        // A joint still without its Box2D counterpart is tried again at each structural change.
        for (HingeJoint2D* j : w.joints)
            if (!j->impl().joint) createJoint(w, *j);
    }

    // Code moved bodies: teleport them.
    for (Rigidbody2D* b : w.bodies) {
        Rigidbody2D::Impl& bi = b->impl();
        const Transform& t = b->transform();
        // An unchanged version means nobody wrote the transform since the last sync, so bodies at
        // rest cost one comparison.
        if (t.version() == bi.syncedVersion) continue;
        bi.body->SetTransform(toB2(planarPosition(t)), planarAngle(t));
        bi.body->SetAwake(true);
        bi.syncedVersion = t.version();
    }
    // Code moved or rescaled colliders: a static one follows its object; any whose placement
    // on its body or whose scale changed is rebuilt.
    for (Collider2D* c : wholeWorld ? w.colliders : w.moved) {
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
    for (Collider2D* c : w.moved) c->impl().queued = false;
    w.moved.clear();
    if (w.reshapeNeeded) {
        w.reshapeNeeded = false;
        for (Collider2D* c : w.colliders)
            if (c->impl().shapeDirty) buildCollider(w, *c);
    }
    // Mass comes last because Box2D recomputes a body's mass when a fixture with density is added,
    // which would undo a value set earlier.
    for (Rigidbody2D* b : w.bodies)
        if (b->impl().massDirty) applyMass(*b);
}

// ---- The step -------------------------------------------------------------------------------

namespace {

// Transforms of moving bodies follow Box2D, parents first. Their colliders move with them and
// are not queued as moved by code: their placement on the body stays what it was.
void pullTransforms(PhysicsWorld2D::Impl& w) {
    w.pulling = true;
    for (Rigidbody2D* b : w.bodies) {
        b2Body* body = b->impl().body;
        // Static and sleeping bodies were not moved by the step, so their transforms are left
        // untouched.
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        Transform& t = b->transform();
        const b2Vec2 p = body->GetPosition();
        // Box2D knows nothing of depth, so the object's own z is kept; its angle is in radians and
        // is converted to degrees.
        t.setPositionAndRotation({p.x, p.y, t.position().z}, Quat::unitAxisAngle(Vec3::forward(), body->GetAngle() * kRadToDeg));
    }
    w.pulling = false;
    // Children moved with their parents: what physics wrote is not a move by code.
    for (Rigidbody2D* b : w.bodies) b->impl().syncedVersion = b->transform().version();
}

}  // namespace

void PhysicsWorld2D::fixedStep(float dt) {
    Impl& w = *impl_;
    // Hooks run here may create, move or remove objects, so refresh has to follow and take those
    // changes in before the step.
    flushPending(w);
    refresh();
    if (w.bodies.empty() && w.colliders.empty()) {
        // With no colliders left there are no pairs to compare; exits still owed were copied to
        // the pending list when their colliders were removed.
        w.current.clear();
        return;
    }
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    pullTransforms(w);
    // Runs after the transforms are written, so contact hooks see objects where this step put
    // them, and after Step, during which the Box2D world is locked against changes.
    report(w);
}

// Covers frames in which no fixed step runs; exits queued there would otherwise wait for the next
// step.
void PhysicsWorld2D::collect() { flushPending(*impl_); }

}  // namespace eng

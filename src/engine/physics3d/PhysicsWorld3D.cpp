#include "engine/physics3d/PhysicsWorld3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ColliderImpl.h"
#include "engine/physics3d/ColliderShape.h"
#include "engine/physics3d/PhysicsWorld3DImpl.h"
#include "engine/physics3d/RigidbodyImpl.h"

namespace eng {

namespace {

constexpr float kGravity = -9.81f;

bool live(const Collider* c) { return c->impl()->registered; }

bool isDynamic(const Rigidbody* b) { return b && !b->isKinematic(); }

btVector3 velocityOf(const Collider* c) {
    const Rigidbody* host = c->impl()->host;
    return host ? host->impl()->body->getLinearVelocity() : btVector3(0, 0, 0);
}

// The collider a contact point belongs to: a part of a body, or a collider's own object.
Collider* colliderAt(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kUserCollider: return &static_cast<Collider::Impl*>(object->getUserPointer())->owner;
        case kUserBody: {
            const auto& members = static_cast<Rigidbody::Impl*>(object->getUserPointer())->members;
            if (members.size() == 1) return members.front();
            if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < members.size()) return members[childIndex];
            return nullptr;
        }
        default: return nullptr;
    }
}

// The nearest enabled Rigidbody on the collider's object or above it.
Rigidbody* hostOf(const Collider& c) {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->impl()->registered) return b;
    return nullptr;
}

const char* hookName(ContactPhase phase, bool trigger) {
    switch (phase) {
        case ContactPhase::Enter: return trigger ? "onTriggerEnter" : "onCollisionEnter";
        case ContactPhase::Stay: return trigger ? "onTriggerStay" : "onCollisionStay";
        case ContactPhase::Exit: return trigger ? "onTriggerExit" : "onCollisionExit";
    }
    return "";
}

// One contact hook call; small enough for std::function to hold without allocating.
struct HookCall {
    Behaviour* behaviour;
    ContactPhase phase;
    bool trigger;
    Collider* other;
    const Collision* collision;

    void operator()() const {
        Behaviour& b = *behaviour;
        if (trigger) {
            switch (phase) {
                case ContactPhase::Enter: b.onTriggerEnter(*other); break;
                case ContactPhase::Stay: b.onTriggerStay(*other); break;
                case ContactPhase::Exit: b.onTriggerExit(*other); break;
            }
        } else {
            switch (phase) {
                case ContactPhase::Enter: b.onCollisionEnter(*collision); break;
                case ContactPhase::Stay: b.onCollisionStay(*collision); break;
                case ContactPhase::Exit: b.onCollisionExit(*collision); break;
            }
        }
    }
};

void deliverTo(World& world, GameObject& target, const HookCall& base) {
    // Hooks may add components: only those present when the report began are called.
    const std::size_t n = target.components().size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* b = dynamic_cast<Behaviour*>(target.components()[i].get());
        if (!b || !b->takes3DContacts() || !b->isActiveAndEnabled()) continue;
        HookCall call = base;
        call.behaviour = b;
        const HookCall* p = &call;
        world.guard(*b, hookName(call.phase, call.trigger), [p] { (*p)(); });
    }
}

// Reports one side of a pair: to the collider's object, then to its body's object if another.
void deliverSide(World& world, Collider* self, Collider* other, const Contact& c, Vec3 normal, ContactPhase phase) {
    Collision collision;
    collision.collider = other;
    collision.gameObject = &other->gameObject();
    collision.point = c.point;
    collision.normal = normal;
    collision.relativeVelocity = toEng(velocityOf(other) - velocityOf(self));
    const HookCall base{nullptr, phase, c.trigger, other, &collision};
    GameObject& own = self->gameObject();
    deliverTo(world, own, base);
    const Rigidbody* host = self->impl()->host;
    if (host && host->alive() && &host->gameObject() != &own) deliverTo(world, host->gameObject(), base);
}

void deliver(World& world, const Contact& c, ContactPhase phase) {
    deliverSide(world, c.a, c.b, c, c.normal, phase);
    deliverSide(world, c.b, c.a, c, -c.normal, phase);
}

}  // namespace

PhysicsWorld3D::Impl::Impl(Engine& e) : engine(e) {
    dynamics.setGravity(btVector3(0, kGravity, 0));
    // Only what moves gets its bounds refreshed; the world moves static objects itself.
    dynamics.setForceUpdateAllAabbs(false);
}

PhysicsWorld3D::PhysicsWorld3D(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld3D::~PhysicsWorld3D() {
    // Components normally go first (the engine frees objects before subsystems); any left
    // keep their Bullet objects but no longer point here.
    Impl& w = *impl_;
    for (Collider* c : w.colliders) {
        Collider::Impl& ci = *c->impl();
        if (ci.standaloneInWorld) w.dynamics.removeCollisionObject(ci.standalone.get());
        ci.standaloneInWorld = false;
        ci.registered = false;
        ci.world = nullptr;
        ci.host = nullptr;
        ci.inBody = false;
    }
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        if (bi.inWorld) w.dynamics.removeRigidBody(bi.body.get());
        bi.inWorld = false;
        bi.registered = false;
        bi.world = nullptr;
    }
}

Vec3 PhysicsWorld3D::gravity() const { return toEng(impl_->dynamics.getGravity()); }

void PhysicsWorld3D::setGravity(Vec3 g) {
    Impl& w = *impl_;
    w.dynamics.setGravity(toBt(g));
    for (Rigidbody* b : w.bodies) {
        b->impl()->configure(*b, w.dynamics.getGravity());
        b->impl()->body->activate(true);
    }
}

// ---- Registration ---------------------------------------------------------------------------

void PhysicsWorld3D::add(Rigidbody& body) {
    Impl& w = *impl_;
    Rigidbody::Impl& bi = *body.impl();
    if (bi.registered) return;
    bi.registered = true;
    bi.world = this;
    bi.dirty = true;
    w.bodies.push_back(&body);
    w.structureDirty = true;
}

namespace {

void takeOutOfWorld(PhysicsWorld3D::Impl& w, Rigidbody::Impl& bi) {
    if (!bi.inWorld) return;
    w.dynamics.removeRigidBody(bi.body.get());
    bi.inWorld = false;
}

void takeOutOfWorld(PhysicsWorld3D::Impl& w, Collider::Impl& ci) {
    if (!ci.standaloneInWorld) return;
    if (auto* rb = btRigidBody::upcast(ci.standalone.get())) w.dynamics.removeRigidBody(rb);
    else w.dynamics.removeCollisionObject(ci.standalone.get());
    ci.standaloneInWorld = false;
}

// Empties a body's shape so that no shape it held can be left dangling; refresh refills it.
void emptyBody(PhysicsWorld3D::Impl& w, Rigidbody::Impl& bi) {
    takeOutOfWorld(w, bi);
    btCompoundShape& compound = *bi.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    bi.body->setCollisionShape(&compound);
    for (Collider* m : bi.members) m->impl()->inBody = false;
    bi.members.clear();
    bi.dirty = true;
}

// Takes a collider's shape out of Bullet before the shape changes or goes.
void detachShape(PhysicsWorld3D::Impl& w, Collider::Impl& ci) {
    if (ci.inBody && ci.host) emptyBody(w, *ci.host->impl());
    ci.inBody = false;
    takeOutOfWorld(w, ci);
    ci.standaloneDirty = true;
}

}  // namespace

void PhysicsWorld3D::remove(Rigidbody& body) {
    Impl& w = *impl_;
    Rigidbody::Impl& bi = *body.impl();
    if (!bi.registered) return;
    emptyBody(w, bi);
    for (Collider* c : w.colliders) {
        Collider::Impl& ci = *c->impl();
        if (ci.host == &body) {
            ci.host = nullptr;
            ci.standaloneDirty = true;
        }
    }
    bi.registered = false;
    std::erase(w.bodies, &body);
    w.structureDirty = true;
}

void PhysicsWorld3D::add(Collider& collider) {
    Impl& w = *impl_;
    Collider::Impl& ci = *collider.impl();
    if (ci.registered) return;
    ci.registered = true;
    ci.world = this;
    if (ci.serial == 0) {
        ci.serial = w.nextSerial++;
        ci.kind = shapeKindOf(collider);
    }
    ci.standaloneDirty = true;
    w.colliders.push_back(&collider);
    w.structureDirty = true;
}

void PhysicsWorld3D::remove(Collider& collider) {
    Impl& w = *impl_;
    Collider::Impl& ci = *collider.impl();
    if (!ci.registered) return;
    detachShape(w, ci);
    ci.host = nullptr;
    ci.registered = false;
    std::erase(w.colliders, &collider);
    w.structureDirty = true;
    w.sweepNeeded = true;
}

void PhysicsWorld3D::forget(Collider& collider) {
    Impl& w = *impl_;
    remove(collider);
    w.contacts.forget(&collider);
    auto has = [&collider](const Contact& x) { return x.a == &collider || x.b == &collider; };
    std::erase_if(w.ended, has);
    std::erase_if(w.flushing, has);
    collider.impl()->world = nullptr;
}

void PhysicsWorld3D::forget(Rigidbody& body) {
    remove(body);
    body.impl()->world = nullptr;
}

void PhysicsWorld3D::markDirty() { impl_->structureDirty = true; }

void PhysicsWorld3D::reconfigure(Rigidbody& body) {
    Impl& w = *impl_;
    Rigidbody::Impl& bi = *body.impl();
    if (!bi.inWorld) {
        bi.configure(body, w.dynamics.getGravity());
        return;
    }
    // Bullet sorts bodies into static and moving lists when they are added.
    w.dynamics.removeRigidBody(bi.body.get());
    bi.configure(body, w.dynamics.getGravity());
    w.dynamics.addRigidBody(bi.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bi.body->activate(true);
}

// ---- Bringing Bullet up to date -------------------------------------------------------------

namespace {

bool atOrigin(const btTransform& t) {
    constexpr btScalar kTolerance = 1e-6f;
    const btQuaternion q = t.getRotation();
    return t.getOrigin().length2() < kTolerance * kTolerance && std::fabs(std::fabs(q.w()) - 1) < kTolerance;
}

void rebuildBody(PhysicsWorld3D::Impl& w, Rigidbody& body) {
    Rigidbody::Impl& bi = *body.impl();
    const btTransform objectPose = worldPose(body.transform());
    const btTransform toBody = objectPose.inverse();
    const btVector3 com = toBt(body.centerOfMass());
    for (Collider* c : bi.nextMembers) {
        Collider::Impl& ci = *c->impl();
        btTransform local = toBody * worldPose(c->transform()) * ci.shapeOffset;
        local.setOrigin(local.getOrigin() - com);
        // Bullet collides a plain shape faster than a compound of one.
        if (bi.nextMembers.size() == 1 && atOrigin(local)) bi.body->setCollisionShape(ci.shape.get());
        else bi.compound->addChildShape(local, ci.shape.get());
        ci.inBody = true;
        takeOutOfWorld(w, ci);
    }
    bi.members = bi.nextMembers;
    if (!bi.members.empty()) {
        bi.body->setFriction(bi.members.front()->friction);
        bi.body->setRestitution(bi.members.front()->bounciness);
    }
    bi.configure(body, w.dynamics.getGravity());

    btTransform pose = objectPose;
    pose.setOrigin(objectPose(com));
    bi.body->setWorldTransform(pose);
    bi.body->setInterpolationWorldTransform(pose);
    bi.syncedVersion = body.transform().version();
    w.dynamics.addRigidBody(bi.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bi.inWorld = true;
    bi.body->activate(true);
    bi.dirty = false;
}

// Bodies asleep on a collider whose shape changes would not notice the change.
void wakeTouching(PhysicsWorld3D::Impl& w, const Collider& c) {
    for (const Contact& k : w.contacts.current()) {
        const Collider* other = k.a == &c ? k.b : k.b == &c ? k.a : nullptr;
        if (other && other->impl()->host) other->impl()->host->impl()->body->activate(true);
    }
}

void syncStandalone(PhysicsWorld3D::Impl& w, Collider& c) {
    Collider::Impl& ci = *c.impl();
    if (!ci.shape || ci.inBody) {
        takeOutOfWorld(w, ci);
        return;
    }
    if (ci.standaloneInWorld && !ci.standaloneDirty) return;
    takeOutOfWorld(w, ci);

    const bool trigger = c.isTrigger();
    const bool isBody = ci.standalone && btRigidBody::upcast(ci.standalone.get()) != nullptr;
    // Solid statics are bodies so that the solver and the vehicle's wheel rays see them.
    if (!ci.standalone || isBody == trigger) {
        if (trigger) ci.standalone = std::make_unique<btCollisionObject>();
        else ci.standalone = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr));
    }
    btCollisionObject& o = *ci.standalone;
    o.setCollisionShape(ci.shape.get());
    o.setUserPointer(&ci);
    o.setUserIndex(kUserCollider);
    o.setFriction(c.friction);
    o.setRestitution(c.bounciness);
    const btTransform pose = worldPose(c.transform()) * ci.shapeOffset;
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    ci.syncedVersion = c.transform().version();
    if (trigger) {
        const int moving = ci.host ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | moving);
        // Always tested, so that a sleeping body inside a trigger still counts as inside.
        o.forceActivationState(DISABLE_DEACTIVATION);
        if (ci.host) w.dynamics.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        else w.dynamics.addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    } else {
        w.dynamics.addRigidBody(static_cast<btRigidBody*>(&o), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    ci.standaloneInWorld = true;
    ci.standaloneDirty = false;
}

}  // namespace

void PhysicsWorld3D::refresh() {
    Impl& w = *impl_;
    for (Collider* c : w.colliders) {
        Collider::Impl& ci = *c->impl();
        // A moved static or trigger may also have been rescaled.
        if (!ci.shapeDirty && ci.standaloneInWorld && c->transform().version() != ci.syncedVersion &&
            !(c->transform().lossyScale() == ci.builtScale))
            ci.shapeDirty = true;
        if (ci.shapeDirty) {
            wakeTouching(w, *c);
            detachShape(w, ci);
            buildShape(*c);
            w.structureDirty = true;
        }
    }
    if (!w.structureDirty) return;
    w.structureDirty = false;

    for (Rigidbody* b : w.bodies) b->impl()->nextMembers.clear();
    for (Collider* c : w.colliders) {
        Collider::Impl& ci = *c->impl();
        Rigidbody* host = hostOf(*c);
        if (host != ci.host) {
            if (ci.inBody && ci.host) emptyBody(w, *ci.host->impl());
            ci.host = host;
            ci.standaloneDirty = true;
        }
        if (host && ci.shape && !c->isTrigger() && ci.kind != ShapeKind::Terrain)
            host->impl()->nextMembers.push_back(c);
    }
    // Empty every body that changes first: a collider may move from one body to another.
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        if (bi.dirty || bi.members != bi.nextMembers || !bi.inWorld) emptyBody(w, bi);
    }
    for (Rigidbody* b : w.bodies)
        if (b->impl()->dirty) rebuildBody(w, *b);
    for (Collider* c : w.colliders) syncStandalone(w, *c);
}

// ---- The step -------------------------------------------------------------------------------

namespace {

// Moves into Bullet what code moved since the last step.
void pushTransforms(PhysicsWorld3D::Impl& w) {
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        const Transform& t = b->transform();
        if (!bi.inWorld || t.version() == bi.syncedVersion) continue;
        btTransform pose = worldPose(t);
        pose.setOrigin(pose(toBt(b->centerOfMass())));
        bi.body->setWorldTransform(pose);
        // A kinematic body keeps its last placement here, so Bullet derives its velocity from
        // the move and pushes what it meets; a dynamic one is teleported.
        if (!b->isKinematic()) {
            bi.body->setInterpolationWorldTransform(pose);
            bi.body->activate(true);
        }
        w.dynamics.updateSingleAabb(bi.body.get());
        bi.syncedVersion = t.version();
    }
    for (Collider* c : w.colliders) {
        Collider::Impl& ci = *c->impl();
        const Transform& t = c->transform();
        if (!ci.standaloneInWorld || t.version() == ci.syncedVersion) continue;
        const btTransform pose = worldPose(t) * ci.shapeOffset;
        ci.standalone->setWorldTransform(pose);
        ci.standalone->setInterpolationWorldTransform(pose);
        w.dynamics.updateSingleAabb(ci.standalone.get());
        ci.syncedVersion = t.version();
    }
}

// Transforms of moving bodies follow Bullet.
void pullTransforms(PhysicsWorld3D::Impl& w) {
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        if (!bi.inWorld || b->isKinematic() || !bi.body->isActive()) continue;
        const btTransform& pose = bi.body->getWorldTransform();
        Transform& t = b->transform();
        t.setPositionAndRotation(toEng(pose(-toBt(b->centerOfMass()))), toEng(pose.getRotation()));
        bi.syncedVersion = t.version();
    }
}

void gatherContacts(PhysicsWorld3D::Impl& w) {
    ContactTracker& tracker = w.contacts;
    tracker.begin();
    const int manifolds = w.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        std::uint64_t lastKey = 0;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            Collider* c0 = colliderAt(m->getBody0(), pt.m_index0);
            Collider* c1 = colliderAt(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const Collider::Impl& i0 = *c0->impl();
            const Collider::Impl& i1 = *c1->impl();
            const std::uint64_t key = ContactTracker::keyOf(i0.serial, i1.serial);
            if (key == lastKey) continue;
            lastKey = key;
            if (i0.host && i0.host == i1.host) continue;  // parts of one body
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            if (trigger ? (!i0.host && !i1.host) : (!isDynamic(i0.host) && !isDynamic(i1.host))) continue;
            Contact c;
            c.key = key;
            c.trigger = trigger;
            c.point = toEng((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            const bool zeroFirst = i0.serial < i1.serial;
            c.a = zeroFirst ? c0 : c1;
            c.b = zeroFirst ? c1 : c0;
            // Bullet's normal points from body 1 towards body 0.
            c.normal = toEng(zeroFirst ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
            tracker.add(c);
        }
    }
}

// Ends the pairs of colliders that left; wakes what they were holding up.
void sweepLeft(PhysicsWorld3D::Impl& w, std::vector<Contact>& ended) {
    const std::size_t first = ended.size();
    w.contacts.sweep(live, ended);
    for (std::size_t i = first; i < ended.size(); ++i)
        for (Collider* side : {ended[i].a, ended[i].b})
            if (live(side) && side->impl()->host) side->impl()->host->impl()->body->activate(true);
}

// Delivers the exits of colliders that left during a report, and of any that leave meanwhile.
void flushLeft(PhysicsWorld3D::Impl& w) {
    World& world = w.engine.world();
    while (w.sweepNeeded) {
        w.sweepNeeded = false;
        w.flushing.clear();
        sweepLeft(w, w.flushing);
        for (std::size_t i = 0; i < w.flushing.size(); ++i) deliver(world, w.flushing[i], ContactPhase::Exit);
    }
    w.flushing.clear();
}

void report(PhysicsWorld3D::Impl& w) {
    World& world = w.engine.world();
    for (std::size_t i = 0; i < w.ended.size(); ++i) deliver(world, w.ended[i], ContactPhase::Exit);
    w.ended.clear();

    gatherContacts(w);
    const std::vector<ContactEvent>& events = w.contacts.settle();
    for (const ContactEvent& e : events) {
        if (e.phase == ContactPhase::Exit) {
            deliver(world, w.contacts.exits()[e.index], ContactPhase::Exit);
            continue;
        }
        Contact& c = w.contacts.current()[e.index];
        // A side that left during this report gets its exit from the sweep below, if it entered.
        if (!live(c.a) || !live(c.b)) continue;
        if (e.phase == ContactPhase::Enter) c.announced = true;
        deliver(world, c, e.phase);
    }
    flushLeft(w);
}

}  // namespace

void PhysicsWorld3D::fixedStep(float dt) {
    Impl& w = *impl_;
    if (w.sweepNeeded) {
        w.sweepNeeded = false;
        sweepLeft(w, w.ended);
    }
    refresh();
    pushTransforms(w);
    w.dynamics.stepSimulation(dt, 0);
    pullTransforms(w);
    report(w);
}

void PhysicsWorld3D::collect() { flushLeft(*impl_); }

}  // namespace eng

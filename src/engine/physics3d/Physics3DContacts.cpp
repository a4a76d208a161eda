#include "engine/physics3d/Physics3DContacts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ColliderImpl.h"
#include "engine/physics3d/RigidbodyImpl.h"

namespace eng::physics3d {

namespace {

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

// How many colliders the contact points of an object may belong to.
std::size_t partCount(const btCollisionObject* object) {
    if (object->getUserIndex() != kUserBody) return 1;
    return static_cast<Rigidbody::Impl*>(object->getUserPointer())->members.size();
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

// The hook of a phase: enter, stay and exit follow each other in the bits.
unsigned hookBit(ContactPhase phase, bool trigger) {
    return (trigger ? Behaviour::kTriggerEnter3D : Behaviour::kCollisionEnter3D) << static_cast<int>(phase);
}

bool hears(const GameObject& o, unsigned hook) {
    for (const Behaviour* b : o.contactBehaviours())
        if (b->contactHooks() & hook) return true;
    return false;
}

void deliverTo(World& world, GameObject& target, const HookCall& base) {
    // Hooks may add components: only those present when the report began are called.
    const std::size_t n = target.contactBehaviours().size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = target.contactBehaviours()[i];
        if (!(b->contactHooks() & hookBit(base.phase, base.trigger)) || !b->isActiveAndEnabled()) continue;
        HookCall call = base;
        call.behaviour = b;
        const HookCall* p = &call;
        world.guard(*b, hookName(call.phase, call.trigger), [p] { (*p)(); });
    }
}

// Reports one side of a pair: to the collider's object, then to its body's object if another.
void deliverSide(World& world, Collider* self, Collider* other, const Contact& c, Vec3 normal, ContactPhase phase) {
    GameObject& own = self->gameObject();
    const Rigidbody* host = self->impl()->host;
    GameObject* hostObject = host && host->alive() && &host->gameObject() != &own ? &host->gameObject() : nullptr;
    // Most sides (ground, scenery) have no one listening for this phase: nothing to work out.
    const unsigned hook = hookBit(phase, c.trigger);
    if (!hears(own, hook) && !(hostObject && hears(*hostObject, hook))) return;
    Collision collision;
    collision.collider = other;
    collision.gameObject = &other->gameObject();
    collision.point = c.point;
    collision.normal = normal;
    collision.relativeVelocity = toEng(velocityOf(other) - velocityOf(self));
    const HookCall base{nullptr, phase, c.trigger, other, &collision};
    deliverTo(world, own, base);
    // The host may have gone in a hook of its own object.
    if (hostObject && host->alive()) deliverTo(world, *hostObject, base);
}

void deliver(World& world, const Contact& c, ContactPhase phase) {
    deliverSide(world, c.a, c.b, c, c.normal, phase);
    deliverSide(world, c.b, c.a, c, -c.normal, phase);
}

void gatherContacts(PhysicsWorld3D::Impl& w) {
    ContactTracker& tracker = w.contacts;
    tracker.begin();
    const int manifolds = w.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        // Of a pair's points only the first counts; when neither side is a body of several
        // parts every point is of the same pair.
        const int points = partCount(m->getBody0()) > 1 || partCount(m->getBody1()) > 1 ? m->getNumContacts()
                                                                                        : std::min(m->getNumContacts(), 1);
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

}  // namespace

void sweepLeft(PhysicsWorld3D::Impl& w, std::vector<Contact>& ended) {
    const std::size_t first = ended.size();
    w.contacts.sweep(live, ended);
    for (std::size_t i = first; i < ended.size(); ++i)
        for (Collider* side : {ended[i].a, ended[i].b})
            if (live(side) && side->impl()->host) side->impl()->host->impl()->body->activate(true);
}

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
    if (w.sweepNeeded) flushLeft(w);
}

}  // namespace eng::physics3d

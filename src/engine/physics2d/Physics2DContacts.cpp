#include "engine/physics2d/Physics2DContacts.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Collider2DImpl.h"
#include "engine/physics2d/Rigidbody2DImpl.h"

namespace eng::physics2d {

namespace {

bool live(const Collider2D* c) { return c->impl().world != nullptr; }

std::uint64_t keyOf(unsigned a, unsigned b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

Collider2D* colliderOf(b2Fixture* f) {
    auto* impl = reinterpret_cast<Collider2D::Impl*>(f->GetUserData().pointer);
    return impl ? &impl->owner : nullptr;
}

const char* hookName(int phase, bool trigger) {
    static const char* names[2][3] = {{"onCollisionEnter2D", "onCollisionStay2D", "onCollisionExit2D"},
                                      {"onTriggerEnter2D", "onTriggerStay2D", "onTriggerExit2D"}};
    return names[trigger ? 1 : 0][phase];
}

enum Phase { kEnter = 0, kStay = 1, kExit = 2 };

// The hook of a phase: enter, stay and exit follow each other in the bits.
unsigned hookBit(int phase, bool trigger) {
    return (trigger ? Behaviour::kTriggerEnter2D : Behaviour::kCollisionEnter2D) << phase;
}

bool hears(const GameObject& o, unsigned hooks) {
    for (const Behaviour* b : o.contactBehaviours())
        if (b->contactHooks() & hooks) return true;
    return false;
}

// Whether a behaviour on the collider's object, or on its body's, declares one of `hooks`.
bool listened(const Collider2D& c, unsigned hooks) {
    if (hears(c.gameObject(), hooks)) return true;
    const Rigidbody2D* host = c.impl().host;
    return host && &host->gameObject() != &c.gameObject() && hears(host->gameObject(), hooks);
}

constexpr unsigned kCollisionHooks2D =
    Behaviour::kCollisionEnter2D | Behaviour::kCollisionStay2D | Behaviour::kCollisionExit2D;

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

void callHooks(World& world, GameObject& target, int phase, bool trigger, Collider2D& other, const Collision2D& col) {
    // Hooks may add components: only those present when the report began are called.
    const std::size_t n = target.contactBehaviours().size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = target.contactBehaviours()[i];
        if (!(b->contactHooks() & hookBit(phase, trigger)) || !b->isActiveAndEnabled()) continue;
        const HookCall call{b, phase, trigger, &other, &col};
        const HookCall* p = &call;
        world.guard(*b, hookName(phase, trigger), [p] { (*p)(); });
    }
}

void deliverTo(World& world, GameObject& target, int phase, bool trigger, Collider2D& other, const Collision2D& col) {
    if (hears(target, hookBit(phase, trigger))) callHooks(world, target, phase, trigger, other, col);
}

// The object of the body a collider's fixtures sit on, when it is not the collider's own.
GameObject* hostObjectOf(const Collider2D& c) {
    const Rigidbody2D* host = c.impl().host;
    return host && host->alive() && &host->gameObject() != &c.gameObject() ? &host->gameObject() : nullptr;
}

// Whether a behaviour on the collider's object, or on its living body's, declares `hook`.
bool heard(const Collider2D& c, unsigned hook) {
    if (hears(c.gameObject(), hook)) return true;
    const GameObject* hostObject = hostObjectOf(c);
    return hostObject && hears(*hostObject, hook);
}

void deliverSide(World& world, Collider2D* self, Collider2D* other, const ContactPair2D& p, Vec2 normal, int phase) {
    GameObject& own = self->gameObject();
    const Rigidbody2D* host = self->impl().host;
    GameObject* hostObject = hostObjectOf(*self);
    // Trigger hooks are told only the other collider.
    Collision2D col;
    if (!p.trigger) {
        col.collider = other;
        col.otherCollider = self;
        col.gameObject = &other->gameObject();
        col.rigidbody = other->impl().host;
        col.point = phase == kExit ? Vec2{} : p.point;
        col.normal = normal;
        col.relativeVelocity = velocityOf(other) - velocityOf(self);
    }
    deliverTo(world, own, phase, p.trigger, *other, col);
    // The host may have gone in a hook of its own object.
    if (hostObject && host->alive()) deliverTo(world, *hostObject, phase, p.trigger, *other, col);
}

void deliver(World& world, const ContactPair2D& p, int phase) {
    // Most sides (ground, walls) have no one listening for this phase: nothing to work out. The
    // second side is asked after the first side's hooks, which may add behaviours.
    const unsigned hook = hookBit(phase, p.trigger);
    if (heard(*p.a, hook)) deliverSide(world, p.a, p.b, p, p.normal, phase);
    if (heard(*p.b, hook)) deliverSide(world, p.b, p.a, p, p.normal * -1.0f, phase);
}

// Where and how two solids touch, worked out only for pairs someone hears of.
void locate(ContactPair2D& p) {
    p.point = {};
    p.normal = {};
    if (p.trigger || !(listened(*p.a, kCollisionHooks2D) || listened(*p.b, kCollisionHooks2D))) return;
    b2Contact* c = p.contact;
    b2WorldManifold m;
    c->GetWorldManifold(&m);
    const int points = c->GetManifold()->pointCount;
    if (points > 0) p.point = fromB2(points > 1 ? 0.5f * (m.points[0] + m.points[1]) : m.points[0]);
    // Box2D's normal points from fixture A towards B; ours from b towards a.
    const Vec2 n = fromB2(m.normal);
    p.normal = colliderOf(c->GetFixtureA()) == p.a ? n * -1.0f : n;
}

void gather(PhysicsWorld2D::Impl& w) {
    w.found.clear();
    for (b2Contact* c = w.world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* ca = colliderOf(c->GetFixtureA());
        Collider2D* cb = colliderOf(c->GetFixtureB());
        if (!ca || !cb || ca == cb) continue;
        ContactPair2D p;
        p.listed = static_cast<std::uint32_t>(w.found.size());
        const bool aFirst = ca->impl().serial < cb->impl().serial;
        p.key = keyOf(ca->impl().serial, cb->impl().serial);
        p.a = aFirst ? ca : cb;
        p.b = aFirst ? cb : ca;
        p.trigger = ca->isTrigger() || cb->isTrigger();
        p.contact = c;
        locate(p);
        w.found.push_back(p);
    }
    // By key, and among a pair's fixtures in Box2D's order: a stable sort that needs no buffer.
    std::sort(w.found.begin(), w.found.end(), [](const ContactPair2D& x, const ContactPair2D& y) {
        return x.key < y.key || (x.key == y.key && x.listed < y.listed);
    });
    // A collider of several fixtures may touch through more than one: one pair each.
    w.found.erase(std::unique(w.found.begin(), w.found.end(),
                              [](const ContactPair2D& x, const ContactPair2D& y) { return x.key == y.key; }),
                  w.found.end());
}

}  // namespace

void deliverPending(PhysicsWorld2D::Impl& w) {
    World& world = w.engine.world();
    while (!w.pending.empty()) {
        w.flushing.swap(w.pending);
        w.pending.clear();
        for (const ContactPair2D& p : w.flushing) deliver(world, p, kExit);
        w.flushing.clear();
    }
}

namespace {

// Whether the pairs touching now are the last report's, all of them told of and none ended.
bool sameAsLastStep(const PhysicsWorld2D::Impl& w) {
    if (w.touchWatch.changed) return false;
    for (const ContactPair2D& p : w.current)
        if (!p.announced || p.dropped) return false;
    return true;
}

// A step in which every pair touches on: each stays, at where it touches now.
void reportStays(PhysicsWorld2D::Impl& w) {
    World& world = w.engine.world();
    for (ContactPair2D& p : w.current) locate(p);
    for (std::size_t i = 0; i < w.current.size(); ++i) {
        const ContactPair2D& p = w.current[i];
        if (p.dropped || !live(p.a) || !live(p.b)) continue;
        const ContactPair2D copy = p;  // hooks may end pairs while this one is reported
        deliver(world, copy, kStay);
    }
    flushPending(w);
}

}  // namespace

void report(PhysicsWorld2D::Impl& w) {
    World& world = w.engine.world();
    if (sameAsLastStep(w)) {
        reportStays(w);
        return;
    }
    // What hooks end from here on is for the next step to see.
    w.touchWatch.changed = false;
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

}  // namespace eng::physics2d

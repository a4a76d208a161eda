#pragma once
// The Box2D side of the 2D physics world. Engine-private.

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics2d/PhysicsWorld2D.h"

namespace eng {

// A touching pair of colliders, keyed by their enable serials, lower first.
struct ContactPair2D {
    std::uint64_t key = 0;
    Collider2D* a = nullptr;  // lower serial
    Collider2D* b = nullptr;
    bool trigger = false;
    bool announced = false;  // its enter has been delivered
    bool dropped = false;    // a side left the world; its exit, if due, is queued
    std::uint32_t listed = 0;  // its place in Box2D's contact list this step
    b2Contact* contact = nullptr;  // the first of its touching fixture contacts in that list
    Vec2 point;
    Vec2 normal;  // from b towards a
};

struct ContactEvent2D {
    int phase;          // enter, stay, exit
    std::size_t index;  // into current for enter and stay, into exits for exit
};

// Box2D tells it of every contact that starts or stops touching, whether in a step or when a
// fixture or body goes: while it has heard of none, the touching pairs are the last report's.
struct TouchWatch2D final : b2ContactListener {
    bool changed = true;
    void BeginContact(b2Contact*) override { changed = true; }
    void EndContact(b2Contact*) override { changed = true; }
};

struct PhysicsWorld2D::Impl {
    explicit Impl(Engine& e);

    Engine& engine;
    TouchWatch2D touchWatch;  // before the world, which calls it until it goes
    b2World world;

    // Enabled components, in the order they were enabled (bodies: parents before children).
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<HingeJoint2D*> joints;
    // Colliders whose transform code changed since the last step: only these are looked at then.
    std::vector<Collider2D*> moved;
    bool pulling = false;  // the step's placements are being written back to the objects
    unsigned nextSerial = 1;
    bool structureDirty = false;
    bool reshapeNeeded = false;

    std::vector<ContactPair2D> current;  // by key
    std::vector<ContactPair2D> found;    // this step's, by key
    std::vector<ContactPair2D> exits;    // this step's partings
    std::vector<ContactEvent2D> events;
    std::vector<ContactPair2D> pending;  // pairs ended by a side leaving
    std::vector<ContactPair2D> flushing;
};

}  // namespace eng

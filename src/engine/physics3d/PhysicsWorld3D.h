#pragma once
// The 3D physics world (Bullet), one per engine: engine().subsystem<PhysicsWorld3D>().
//
// Every fixed step it brings Bullet up to date with the objects (colliders and bodies that were
// enabled, disabled or reshaped; transforms moved by code), advances the simulation by one
// step, writes the placement of moving bodies back to their transforms and reports contacts.
//
// Contacts reach every active behaviour on the objects of both colliders, and on the object of
// a collider's Rigidbody when that is another object (a parent). Reports come in the order of
// the colliders' first enabling, the same on every run. A pair ends with an exit when the
// colliders part, and also when one of them leaves the world (disabled, deactivated,
// destroyed): the behaviours still active then get the exit, at the end of the current fixed
// step's report or, when it left outside one, at the end of the frame. Solid contacts need a
// dynamic body on one side; trigger contacts need a body (dynamic or kinematic) on one side.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Engine;
class Collider;
class Rigidbody;

class PhysicsWorld3D : public Subsystem {
public:
    explicit PhysicsWorld3D(Engine& engine);
    ~PhysicsWorld3D() override;
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    void fixedStep(float dt) override;
    // The shapes and bodies of a scene just loaded are built then, not in its first step.
    void sceneStarted() override;
    void collect() override;

    // Components register while they are enabled.
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    // A collider or body being freed without hooks (engine shutdown): gone, no reports.
    void forget(Collider& collider);
    void forget(Rigidbody& body);
    // Something about a body or collider changed that needs Bullet rebuilt before the next step.
    void markDirty();
    // A body's kinematic switch changed: Bullet takes it out and back in.
    void reconfigure(Rigidbody& body);
    // Brings Bullet up to date with the objects now; every step does it first.
    void refresh();

    // Queries of the fixed scenery: colliders that do not move under physics (static ones,
    // terrain, kinematic bodies). Triggers and dynamic bodies are not seen. They read the world
    // as the last step left it.
    //
    // How far a sphere of `radius` gets moving from `from` to `to` before it touches the
    // scenery, as a fraction of the way: 1 when nothing is in the way, 0 when it starts touching.
    float sphereCast(Vec3 from, Vec3 to, float radius) const;
    // Whether the straight line from `from` to `to` meets the scenery.
    bool lineBlocked(Vec3 from, Vec3 to) const;
    // Whether a sphere of `radius` at `center` touches or lies within the scenery.
    bool sphereTouches(Vec3 center, float radius) const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

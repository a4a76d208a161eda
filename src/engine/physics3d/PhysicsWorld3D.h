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

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

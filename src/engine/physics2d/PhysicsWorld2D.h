#pragma once
// The 2D physics world (Box2D), one per engine beside the 3D one:
// engine().subsystem<PhysicsWorld2D>(). It steps at the engine's fixed step.
//
// Every fixed step it brings Box2D up to date with the objects (bodies, colliders and joints
// enabled or disabled, colliders reshaped, transforms moved by code), advances the simulation
// by one step, writes the placement of moving bodies back to their transforms and reports
// contacts.
//
// Contacts are reported in the order of the colliders' first enabling, the same on every run:
// for each touching pair, enter on its first step, stay on every later one, exit when the
// pair parts. A pair also ends with an exit when one side leaves the world (disabled,
// deactivated, destroyed): the behaviours still active then get it at the end of the current
// step's report or, when it left outside one, before the next step or at the end of the
// frame, whichever comes first. Box2D only pairs a
// dynamic body with another body (solid or trigger); two static or kinematic sides never touch.
//
// Bodies, colliders and joints may be created, moved, disabled and destroyed from any hook,
// contact hooks included: Box2D is only touched between steps.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Engine;
class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

class PhysicsWorld2D : public Subsystem {
public:
    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    void fixedStep(float dt) override;
    void collect() override;

    // Components register while they are enabled (engine-internal).
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(HingeJoint2D& joint);
    void remove(HingeJoint2D& joint);
    // A component being freed: gone without reports.
    void forget(Collider2D& collider);
    // Brings Box2D up to date with the objects now; every step does it first.
    void refresh();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

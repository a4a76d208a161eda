#pragma once
// A body moved by 3D physics (Bullet behind it). The object's transform follows the body after
// every physics step; moving the transform from code (a teleport) moves the body with it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

// Bit flags, as scenes write them.
enum RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
    FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64,
    FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126,
};

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    // A kinematic body stays where its transform puts it and pushes dynamic ones it moves into.
    // Flipping the switch either way starts the body from rest.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool k);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    // Per second: each step scales the velocity by 1 / (1 + dt * drag).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    // Centre of mass in the object's own space.
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vec3 c);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vec3 w);
    int constraints() const { return constraints_; }
    void setConstraints(int flags);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool f);

    void addForce(Vec3 force);
    void addTorque(Vec3 torque);
    void wakeUp();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    void applyConstraints();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vec3 centerOfMass_;
    int constraints_ = RigidbodyConstraints::None;
    bool freezeRotation_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

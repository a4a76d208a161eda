#pragma once
// A body moved by 2D physics (Box2D behind it), in the x-y plane. The object's position and
// its rotation about z follow the body after every physics step; moving the transform from
// code teleports the body. Units: world units, kilograms, seconds; angles in degrees.
//
// The body's mass is the one set here, whatever its colliders' sizes: the colliders only give
// the spread of that mass (the rotational inertia). The centre of mass is the colliders'
// centroid until one is set.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    // Changing the type at run time keeps the placement and starts the body from rest, so a
    // body parked as kinematic does not carry on with the speed it had.
    BodyType2D bodyType() const { return bodyType_; }
    void setBodyType(BodyType2D t);
    bool isKinematic() const { return bodyType_ == BodyType2D::Kinematic; }
    void setKinematic(bool k) { setBodyType(k ? BodyType2D::Kinematic : BodyType2D::Dynamic); }

    float mass() const { return mass_; }
    void setMass(float kg);
    // In the object's own space. Until set, the centroid of the colliders.
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    void resetCenterOfMass();
    // Multiplies the world's gravity for this body.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool f);
    // Per second, as Box2D's linear and angular damping.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise positive
    void setAngularVelocity(float degreesPerSecond);
    void addForce(Vec2 force);
    void addTorque(float torque);
    // The body's placement in the world, as physics holds it (x, y, angle in degrees).
    Vec2 position() const;
    float rotation() const;

    void onEnable() override;
    void onDisable() override;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float mass_ = 1.0f;
    Vec2 centerOfMass_;
    bool centerOfMassSet_ = false;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

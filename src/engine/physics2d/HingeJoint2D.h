#pragma once
// A hinge between this object's Rigidbody2D and a connected one, with an optional motor.
//
// The joint's first body is this object's, the second the connected body: a positive motor
// speed turns the second body counter-clockwise relative to the first, so this body turns
// clockwise relative to the connected one. Connected bodies do not collide with each other.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace eng {


struct JointMotor2D {
    float motorSpeed = 0;      // degrees per second
    float maxMotorTorque = 0;  // newton-metres
};

class HingeJoint2D : public Behaviour {
public:
    HingeJoint2D();
    ~HingeJoint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    // The hinge point in this object's own space.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 local);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    // Refused with an error line, the motor kept, when the speed is beyond kMaxMotorSpeed or
    // the torque beyond kMaxMotorTorque (or either is not a number).
    void setMotor(JointMotor2D m);
    static constexpr float kMaxMotorSpeed = 1e5f;   // degrees per second
    static constexpr float kMaxMotorTorque = 1e9f;  // newton-metres

    // The second body's angle relative to the first, degrees, and its rate.
    float jointAngle() const;
    float jointSpeed() const;
    // True while Box2D holds the joint (both bodies enabled).
    bool connected() const;

    void onEnable() override;
    void onDisable() override;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    bool useMotor_ = false;
    JointMotor2D motor_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

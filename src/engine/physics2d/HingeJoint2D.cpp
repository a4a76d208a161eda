/*
 * Holds a hinge's settings and passes them to its Box2D joint while there is one. Being registered
 * with a world does not imply a joint, so the two pointers are tested separately. The connected
 * body and anchor are fixed when a joint is made, so changing them registers the hinge anew; motor
 * changes go to the live joint.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/HingeJoint2DImpl.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"

namespace eng {

HingeJoint2D::HingeJoint2D() : impl_(std::make_unique<Impl>()) {}

HingeJoint2D::~HingeJoint2D() {
    if (impl_->world) impl_->world->remove(*this);
}

void HingeJoint2D::onEnable() { gameObject().world().engine().subsystem<PhysicsWorld2D>().add(*this); }

void HingeJoint2D::onDisable() {
    if (impl_->world) impl_->world->remove(*this);
}

void HingeJoint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    if (impl_->world) {
        // Kept in a local so that add does not depend on impl_->world after remove.
        PhysicsWorld2D& w = *impl_->world;
        w.remove(*this);
        w.add(*this);
    }
}

void HingeJoint2D::setAnchor(Vec2 local) {
    anchor_ = local;
    if (impl_->world) {
        PhysicsWorld2D& w = *impl_->world;
        w.remove(*this);
        w.add(*this);
    }
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (b2RevoluteJoint* j = impl_->joint) {
        j->EnableMotor(on);
        // Box2D leaves sleeping bodies out of its simulation, so a resting hinge is woken to take
        // up the change.
        j->GetBodyA()->SetAwake(true);
    }
}

void HingeJoint2D::setMotor(JointMotor2D m) {
    // Box2D integrates whatever it is given; a speed or torque of 1e30 (or NaN) from a call by
    // name would fling the bodies out of the world at the next step.
    const bool sane = std::isfinite(m.motorSpeed) && std::fabs(m.motorSpeed) <= kMaxMotorSpeed &&
                      std::isfinite(m.maxMotorTorque) && std::fabs(m.maxMotorTorque) <= kMaxMotorTorque;
    // One bad value refuses both: a speed of -200000 also discards the torque given with it.
    if (!sane) {
        gameObject().world().engine().log().error("HingeJoint2D on \"" + gameObject().path() + "\": motor speed " + std::to_string(m.motorSpeed) +
                    " or torque " + std::to_string(m.maxMotorTorque) + " out of range, motor kept");
        return;
    }
    motor_ = m;
    if (b2RevoluteJoint* j = impl_->joint) {
        // Box2D takes radians, so 180 becomes about 3.14. The torque is a limit and loses its sign
        // here as in createJoint, while motor() still returns it as given.
        j->SetMotorSpeed(m.motorSpeed * kDegToRad);
        j->SetMaxMotorTorque(std::fabs(m.maxMotorTorque));
        j->GetBodyA()->SetAwake(true);
    }
}

// Measured from the pose in which the joint was made, so a new joint starts at zero. Zero is also
// the answer without a joint; connected() tells the two apart.
float HingeJoint2D::jointAngle() const { return impl_->joint ? impl_->joint->GetJointAngle() * kRadToDeg : 0.0f; }

float HingeJoint2D::jointSpeed() const { return impl_->joint ? impl_->joint->GetJointSpeed() * kRadToDeg : 0.0f; }

bool HingeJoint2D::connected() const { return impl_->joint != nullptr; }

}  // namespace eng

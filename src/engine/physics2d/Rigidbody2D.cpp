/*
 * Keeps a 2D body's settings in the component and passes them on to its Box2D body while there is
 * one. Enabling registers the component with the physics world; disabling or destroying removes it
 * if it is still registered. Motion set before the body exists waits in the impl, and the getters
 * fall back to it or to the transform. Changes that affect mass are only marked through massDirty
 * here. Angles are degrees outside and radians inside.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2DImpl.h"

namespace eng {

namespace {
// Box2D cannot integrate a dynamic body without mass.
constexpr float kMinMass = 1e-4f;
}  // namespace

Rigidbody2D::Rigidbody2D() : impl_(std::make_unique<Impl>()) {}

Rigidbody2D::~Rigidbody2D() {
    if (impl_->world) impl_->world->remove(*this);
}

void Rigidbody2D::onEnable() { gameObject().world().engine().subsystem<PhysicsWorld2D>().add(*this); }

void Rigidbody2D::onDisable() {
    if (impl_->world) impl_->world->remove(*this);
}

void Rigidbody2D::setBodyType(BodyType2D t) {
    // Setting the same type again returns before the reset, so a moving body keeps its speed.
    if (t == bodyType_) return;
    bodyType_ = t;
    impl_->velocity = {};
    impl_->angularVelocity = 0;
    if (b2Body* b = impl_->body) {
        // The two enums count differently: Dynamic is 0 here but 2 in Box2D, so a plain cast would
        // swap dynamic and static bodies.
        b->SetType(static_cast<b2BodyType>(t == BodyType2D::Dynamic ? b2_dynamicBody
                                           : t == BodyType2D::Kinematic ? b2_kinematicBody
                                                                        : b2_staticBody));
        b->SetLinearVelocity({0, 0});
        b->SetAngularVelocity(0);
        b->SetAwake(true);
        // SetType recomputes the mass from the fixtures, which overwrites the mass and centre set
        // on this component.
        impl_->massDirty = true;
    }
}

void Rigidbody2D::setMass(float kg) {
    mass_ = std::max(kg, kMinMass);
    impl_->massDirty = true;
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (centerOfMassSet_) return centerOfMass_;
    // Mass changes are only marked, so this can still be the previous centre until the mark is
    // handled.
    if (impl_->body) return fromB2(impl_->body->GetLocalCenter());
    return {};
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    impl_->massDirty = true;
}

void Rigidbody2D::resetCenterOfMass() {
    centerOfMassSet_ = false;
    impl_->massDirty = true;
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (impl_->body) {
        impl_->body->SetGravityScale(s);
        // Box2D does not apply gravity to a sleeping body, so it must wake to feel the new scale.
        impl_->body->SetAwake(true);
    }
}

void Rigidbody2D::setFreezeRotation(bool f) {
    freezeRotation_ = f;
    if (f) impl_->angularVelocity = 0;
    if (impl_->body) {
        impl_->body->SetFixedRotation(f);
        impl_->massDirty = true;  // Box2D drops the inertia it had
    }
}

void Rigidbody2D::setLinearDrag(float d) {
    // A negative drag becomes 0, since negative damping would speed the body up.
    linearDrag_ = std::max(d, 0.0f);
    if (impl_->body) impl_->body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    if (impl_->body) impl_->body->SetAngularDamping(angularDrag_);
}

Vec2 Rigidbody2D::velocity() const {
    return impl_->body ? fromB2(impl_->body->GetLinearVelocity()) : impl_->velocity;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (bodyType_ == BodyType2D::Static) return;
    // Stored even when a body exists, but velocity() then reads the live value from Box2D.
    impl_->velocity = v;
    if (b2Body* b = impl_->body) {
        b->SetLinearVelocity(toB2(v));
        b->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    const float w = impl_->body ? impl_->body->GetAngularVelocity() : impl_->angularVelocity;
    return w * kRadToDeg;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation that was given a spin.
    if (bodyType_ == BodyType2D::Static || freezeRotation_) return;
    impl_->angularVelocity = degreesPerSecond * kDegToRad;
    if (b2Body* b = impl_->body) {
        b->SetAngularVelocity(impl_->angularVelocity);
        b->SetAwake(true);
    }
}

void Rigidbody2D::addForce(Vec2 force) {
    // Without a dynamic body the force is lost, not kept for later as a velocity is.
    if (b2Body* b = impl_->body; b && bodyType_ == BodyType2D::Dynamic) b->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addTorque(float torque) {
    if (b2Body* b = impl_->body; b && bodyType_ == BodyType2D::Dynamic) b->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
    return impl_->body ? fromB2(impl_->body->GetPosition()) : planarPosition(transform());
}

float Rigidbody2D::rotation() const {
    return (impl_->body ? impl_->body->GetAngle() : planarAngle(transform())) * kRadToDeg;
}

}  // namespace eng

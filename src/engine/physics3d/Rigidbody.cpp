/*
 * Each setting is stored in the component and then pushed, together with the others, into a Bullet
 * body that exists even while the component is disabled. Most setters end in configure, which
 * derives mass, inertia, damping, gravity and axis factors afresh; velocities are held by the
 * Bullet body alone. Enabling hands the component to the physics world and disabling takes it out;
 * with no world set, a default gravity is used. A new centre of mass only marks the body for a
 * rebuild.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ColliderImpl.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/RigidbodyImpl.h"

namespace eng {

namespace {

// Bullet cannot integrate a dynamic body without mass.
constexpr float kMinMass = 1e-4f;
const btVector3 kDefaultGravity(0, -9.81f, 0);

// Drag is a per-second rate: each step scales velocity by 1 / (1 + dt * drag). Bullet damps by
// (1 - damping)^dt, so the damping that matches at the fixed step is solved for here.
btScalar bulletDamping(float drag) {
    if (drag <= 0) return 0;
    const float dt = Time::kFixedDeltaTime;
    // If the step were 0.02 s, a drag of 1 would give 1 - 1.02^-50, about 0.63, and Bullet's
    // 0.37^0.02 is again 1 / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + dt * drag, -1.0f / dt), 0.0f, 1.0f);
}

// A set bit gives factor 0, which locks that axis: constraints 10 (2 | 8) with the position bits
// gives (0, 1, 0), movement along y only.
btVector3 axisFactors(int constraints, int xBit, int yBit, int zBit) {
    return {(constraints & xBit) ? 0.0f : 1.0f, (constraints & yBit) ? 0.0f : 1.0f, (constraints & zBit) ? 0.0f : 1.0f};
}

}  // namespace

Rigidbody::Impl::Impl() : compound(std::make_unique<btCompoundShape>()) {
    // Bullet keeps a bare pointer to the shape, so the compound must outlive the body; it is
    // declared first in Impl and so destroyed last. With no motion state, the body's own transform
    // is the one that counts.
    body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, compound.get()));
    body->setUserPointer(this);
    body->setUserIndex(kUserBody);
}

void Rigidbody::Impl::configure(const Rigidbody& owner, const btVector3& worldGravity) {
    btRigidBody& b = *body;
    // Both bits are cleared first, so that a body leaving kinematic mode does not keep them;
    // setMassProps sets the static bit itself when the mass is zero.
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (owner.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);

    const float mass = std::max(owner.mass(), kMinMass);
    const btCollisionShape* shape = b.getCollisionShape();
    // A compound without children has no extent to take an inertia from, hence the fixed value in
    // the other branch.
    if (shape != compound.get() || compound->getNumChildShapes() > 0) {
        // The inertia of the shape's bounding box, whether the shape is a compound or not.
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 l = hi - lo;
        // Box inertia per unit mass: bounds of 1 by 2 by 3 give (4 + 9) / 12, about 1.08, around
        // x.
        localInertia.setValue((l.y() * l.y() + l.z() * l.z()) / 12, (l.x() * l.x() + l.z() * l.z()) / 12,
                              (l.x() * l.x() + l.y() * l.y()) / 12);
    } else {
        localInertia.setValue(0.1f, 0.1f, 0.1f);  // a ball of half a unit
    }
    if (owner.isKinematic()) {
        // Zero mass means infinite mass to Bullet, so forces and contacts cannot move the body.
        b.setMassProps(0, btVector3(0, 0, 0));
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.setMassProps(mass, localInertia * mass);
        if (neverSleep) b.forceActivationState(DISABLE_DEACTIVATION);
        else if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    }

    b.setDamping(bulletDamping(owner.drag()), bulletDamping(owner.angularDrag()));
    if (owner.useGravity()) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(worldGravity);
    } else {
        // Without the flag, Bullet would overwrite the zero gravity with the world's when the body
        // is added.
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }

    const int c = owner.constraints();
    b.setLinearFactor(axisFactors(c, FreezePositionX, FreezePositionY, FreezePositionZ));
    // freezeRotation overrides the single rotation bits, whichever are set.
    b.setAngularFactor(owner.freezeRotation() ? btVector3(0, 0, 0)
                                              : axisFactors(c, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
    // Velocity already along a locked axis would otherwise carry on.
    b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
    b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());

    // The world-space inertia is cached, so it must be recomputed after the mass properties
    // change.
    b.updateInertiaTensor();
}

Rigidbody::Rigidbody() : impl_(std::make_unique<Impl>()) { impl_->configure(*this, kDefaultGravity); }

Rigidbody::~Rigidbody() {
    if (impl_->world) impl_->world->forget(*this);
}

void Rigidbody::awake() {}

void Rigidbody::onEnable() { gameObject().world().engine().subsystem<PhysicsWorld3D>().add(*this); }

void Rigidbody::onDisable() {
    if (impl_->world) impl_->world->remove(*this);
}

void Rigidbody::onDestroy() {}

namespace {
// Pushes all settings again, with the world's gravity if there is one; cheap enough for setters to
// share, and it keeps derived values in step.
void reapply(Rigidbody& rb) {
    Rigidbody::Impl& bi = *rb.impl();
    bi.configure(rb, bi.world ? toBt(bi.world->gravity()) : kDefaultGravity);
}
}  // namespace

void Rigidbody::setMass(float m) {
    mass_ = std::max(m, kMinMass);
    reapply(*this);
}

void Rigidbody::setKinematic(bool k) {
    // Setting the same value again must not wipe the velocities below.
    if (k == kinematic_) return;
    kinematic_ = k;
    // Starting again from rest: the velocity Bullet derived while it was moved is not its own.
    impl_->body->setLinearVelocity(btVector3(0, 0, 0));
    impl_->body->setAngularVelocity(btVector3(0, 0, 0));
    // A body already in a world needs reconfigure, since configure alone cannot carry a kinematic
    // change there.
    if (impl_->world) impl_->world->reconfigure(*this);
    else reapply(*this);
}

void Rigidbody::setUseGravity(bool g) {
    useGravity_ = g;
    reapply(*this);
    // A sleeping body would otherwise hang where it is until something touched it.
    impl_->body->activate(true);
}

void Rigidbody::setDrag(float d) {
    drag_ = std::max(d, 0.0f);
    reapply(*this);
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    reapply(*this);
}

void Rigidbody::setCenterOfMass(Vec3 c) {
    centerOfMass_ = c;
    // Nothing moves yet: the body keeps its old centre until the world handles the mark.
    impl_->dirty = true;
    if (impl_->world) impl_->world->markDirty();
}

Vec3 Rigidbody::velocity() const { return toEng(impl_->body->getLinearVelocity()); }

void Rigidbody::setVelocity(Vec3 v) {
    // The factor zeroes locked axes, so a caller cannot set a frozen body moving.
    impl_->body->setLinearVelocity(toBt(v) * impl_->body->getLinearFactor());
    impl_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return toEng(impl_->body->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vec3 w) {
    impl_->body->setAngularVelocity(toBt(w) * impl_->body->getAngularFactor());
    impl_->body->activate(true);
}

void Rigidbody::setConstraints(int flags) {
    // Bits outside the enum are dropped: 3 is stored as 2.
    constraints_ = flags & FreezeAll;
    applyConstraints();
}

void Rigidbody::setFreezeRotation(bool f) {
    freezeRotation_ = f;
    applyConstraints();
}

void Rigidbody::applyConstraints() { reapply(*this); }

void Rigidbody::addForce(Vec3 force) {
    if (kinematic_) return;
    // Forces add up until Bullet clears them after stepping, so a lasting push has to be applied
    // again.
    impl_->body->applyCentralForce(toBt(force));
    impl_->body->activate(true);
}

void Rigidbody::addTorque(Vec3 torque) {
    if (kinematic_) return;
    impl_->body->applyTorque(toBt(torque));
    impl_->body->activate(true);
}

void Rigidbody::wakeUp() { impl_->body->activate(true); }

}  // namespace eng

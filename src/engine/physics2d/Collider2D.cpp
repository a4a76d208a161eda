/*
 * Registers colliders with the physics world and carries changed settings over to Box2D. Changes
 * to geometry or the trigger flag just raise dirty flags, so several setters in a row cost one
 * rebuild. Friction and bounciness are written straight to the existing fixtures.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2DImpl.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2DImpl.h"

namespace eng {

Collider2D::Collider2D() : impl_(std::make_unique<Impl>(*this)) {}

Collider2D::~Collider2D() {
    if (impl_->world) impl_->world->forget(*this);
}

void Collider2D::onEnable() { gameObject().world().engine().subsystem<PhysicsWorld2D>().add(*this); }

void Collider2D::onDisable() {
    if (impl_->world) impl_->world->remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return impl_->host; }

// The collider's flag says what to rebuild, the world's flag that there is something to rebuild.
// Outside a world the first is still set, and stays until buildCollider clears it.
void Collider2D::reshape() {
    impl_->shapeDirty = true;
    if (impl_->world) impl_->world->impl().reshapeNeeded = true;
}

void Collider2D::setTrigger(bool t) {
    // Setting the same value again causes no rebuild; the other reshaping setters do not compare.
    if (t == isTrigger_) return;
    isTrigger_ = t;
    reshape();
}

void Collider2D::setFriction(float f) {
    friction_ = f;
    // With no fixtures built, this changes just the stored value.
    for (b2Fixture* fx : impl_->fixtures) fx->SetFriction(f);
}

void Collider2D::setBounciness(float b) {
    bounciness_ = b;
    for (b2Fixture* fx : impl_->fixtures) fx->SetRestitution(b);
}

void Collider2D::setOffset(Vec2 o) {
    offset_ = o;
    reshape();
}

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    reshape();
}

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    reshape();
}

void CapsuleCollider2D::setSize(Vec2 s) {
    size_ = s;
    reshape();
}

void PolygonCollider2D::setPoints(std::vector<Vec2> p) {
    points_ = std::move(p);
    reshape();
}

void EdgeCollider2D::setPoints(std::vector<Vec2> p) {
    points_ = std::move(p);
    reshape();
}

}  // namespace eng

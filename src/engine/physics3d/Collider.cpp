/*
 * Registers a collider with the 3D physics world while it is enabled, finds the body it belongs
 * to, and marks its shape for rebuilding when a change calls for it.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/ColliderImpl.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyImpl.h"

namespace eng {

Collider::Collider() : impl_(std::make_unique<Impl>(*this)) {}

Collider::~Collider() {
    if (impl_->world) impl_->world->forget(*this);
}

void Collider::setTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    reshape();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (impl_->host) return impl_->host;
    // With no host assigned, the search starts at the collider's own object, so the nearest
    // Rigidbody wins.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody* b = o->getComponent<Rigidbody>()) return b;
    return nullptr;
}

void Collider::awake() {}

void Collider::onEnable() { gameObject().world().engine().subsystem<PhysicsWorld3D>().add(*this); }

void Collider::onDisable() {
    if (impl_->world) impl_->world->remove(*this);
}

void Collider::onDestroy() {}

void Collider::reshape() {
    // Only a mark, so several field changes before a step share one rebuild.
    impl_->shapeDirty = true;
    if (impl_->world) impl_->world->markDirty();
}

}  // namespace eng

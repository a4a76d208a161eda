/*
 * Emits the burst at the entering body's position with the height taken from this object; the tag
 * may be on the rigidbody's object or on the collider's own, and a null emitter means no burst.
 */
#include "engine/effects/BurstOnEnter.h"

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace eng {

void BurstOnEnter::onTriggerEnter(Collider& other) {
    ParticleEmitter* e = emitter.get();
    if (!e) return;
    const Rigidbody* body = other.attachedRigidbody();
    const GameObject& entering = body ? body->gameObject() : other.gameObject();
    if (entering.tag() != tag && other.gameObject().tag() != tag) return;
    Vec3 at = entering.transform().position();
    at.y = transform().position().y + height;
    e->emit(at, count);
}

}  // namespace eng

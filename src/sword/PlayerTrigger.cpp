/*
 * Keeps the isGrounded flag of the PlayerActor found among the parents: trigger enter and stay set
 * it, exit clears it, and colliders without the ground tag leave it alone.
 */
#include "sword/PlayerTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "sword/PlayerActor.h"

namespace R57 {

void PlayerTrigger::awake() { player_ = gameObject().getComponentInParent<PlayerActor>(); }

void PlayerTrigger::setGrounded(const eng::Collider2D& other, bool grounded) {
    if (!other.gameObject().compareTag(kGroundTag)) return;
    // With no actor found in awake, contacts change nothing.
    if (PlayerActor* p = player_.get()) p->isGrounded = grounded;
}

void PlayerTrigger::onTriggerEnter2D(eng::Collider2D& other) { setGrounded(other, true); }
[[gnu::hot]] void PlayerTrigger::onTriggerStay2D(eng::Collider2D& other) { setGrounded(other, true); }
void PlayerTrigger::onTriggerExit2D(eng::Collider2D& other) { setGrounded(other, false); }

}  // namespace R57

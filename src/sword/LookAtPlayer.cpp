/*
 * Compares x positions on each physics step to set the sprite's flip.
 */
#include "sword/LookAtPlayer.h"

#include "engine/core/GameObject.h"

#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"

namespace R57 {

[[gnu::hot]] void LookAtPlayer::fixedUpdate() {
    PlayerController* pc = PlayerController::Instance.get();
    if (!pc || !renderer) return;
    // Without a player body, the controller's own position stands in. Character at 3, this object
    // at 5: -2 is below 0, so unflipped.
    const eng::Transform& character = pc->player ? pc->player->transform() : pc->transform();
    renderer->flipX = character.position().x - transform().position().x >= 0;
}

}  // namespace R57

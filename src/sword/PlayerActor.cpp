/*
 * Places the character and applies its walking. Init and Reset switch it between a live dynamic
 * body and a parked kinematic one, and Move acts only in the live state, taking speed and sword
 * contact from PlayerController.
 */
#include "sword/PlayerActor.h"

#include "engine/core/GameObject.h"
#include "sword/PlayerController.h"
#include "sword/Sword.h"

namespace R57 {

namespace {

bool swordTouches() {
    const PlayerController* pc = PlayerController::Instance.get();
    return pc && pc->sword && pc->sword->isHit;
}

}  // namespace

void PlayerActor::Init(eng::Vec3 pos) {
    isAlive = true;
    transform().setPosition(pos);
    if (rigidBody && rigidBody->bodyType() != eng::BodyType2D::Dynamic) rigidBody->setBodyType(eng::BodyType2D::Dynamic);
}

void PlayerActor::Reset(eng::Vec3 pos) {
    isAlive = false;
    moveDir = 0;
    if (renderer) renderer->flipX = false;
    transform().setPosition(pos);
    // A kinematic body is not pulled by gravity, so the parked character stays at its position
    // until Init makes it dynamic again.
    if (rigidBody && !rigidBody->isKinematic()) rigidBody->setKinematic(true);
}

[[gnu::hot]] void PlayerActor::Move(float dir) {
    if (!isAlive) return;
    const bool hit = swordTouches();
    // In the air without sword contact nothing is changed: velocity, facing and animation keep
    // their last values.
    if (!isGrounded && !hit) return;
    const PlayerController* pc = PlayerController::Instance.get();
    const float speed = pc ? pc->move_Speed : 10.0f;
    // Only the sideways speed is replaced; the vertical part is kept so that falls and sword lifts
    // carry on.
    if (rigidBody) rigidBody->setVelocity({speed * dir, rigidBody->velocity().y});
    moveDir = dir;
    if (renderer) {
        // Direction 0 matches neither branch, so a standing character keeps its facing.
        if (moveDir < 0) renderer->flipX = true;
        else if (moveDir > 0) renderer->flipX = false;
    }
    if (eng::SpriteAnimator* a = animator.get()) {
        // The name lookups are repeated only when the animator has changed, since the indices
        // belong to one animator.
        if (a != paramsOf_.get()) {
            paramsOf_ = a;
            moveParam_ = a->parameterIndex("Move");
            airParam_ = a->parameterIndex("Air");
        }
        a->setBoolAt(moveParam_, moveDir != 0);
        a->setBoolAt(airParam_, hit && !isGrounded);
    }
}

}  // namespace R57

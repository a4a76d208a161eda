#include "sword/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "shared/SingleInstance.h"
#include "sword/BlackSmith.h"
#include "sword/CheckPointItem.h"
#include "sword/ControlUI.h"
#include "sword/Dragon.h"
#include "sword/MainUI.h"
#include "sword/PlayerActor.h"
#include "sword/StageMgr.h"
#include "sword/Sword.h"
#include "sword/TransitionItem.h"

namespace R57 {

namespace {

eng::Vec3 positionOf(const CheckPointItem* c) { return c ? c->Position() : eng::Vec3{}; }

bool endSequenceRuns() { return StageMgr::Instance && StageMgr::Instance->stage_Completed; }

}  // namespace

// The last stage's verdict clears the stage guard right after the game's end, while the
// dragon still speaks: the hold keeps a "Reset" then from walking the character away.
bool PlayerController::refusesMoves() const { return endSequenceRuns() || verdictHolds_; }

void PlayerController::awake() { claimSingleInstance(Instance, *this); }

void PlayerController::setUseControl(bool on) {
    useControl_ = on;
    if (MainUI* ui = MainUI::Instance.get(); ui && ui->controls) ui->controls->setActive(on);
}

[[gnu::hot]] void PlayerController::update() {
    // While game time stands still (the paused popup) the flags may change but move nothing,
    // so the character and its sword go on from where they stopped.
    if (useControl_ && eng::time().timeScale() > 0) UpdateControls();
}

[[gnu::hot]] void PlayerController::UpdateControls() {
    PlayerActor* p = player.get();
    if (!p) return;
    const ControlUI* c = control.get();
    const bool moveLeft = c && c->MoveLeft, moveRight = c && c->MoveRight;
    const bool swordLeft = c && c->SwordLeft, swordRight = c && c->SwordRight;
    float direction = moveLeft ? -1.0f : 0.0f;
    if (moveRight) direction += 1.0f;
    p->Move(direction);
    float speed = swordLeft ? -sword_Torque : 0.0f;
    if (swordRight) speed += sword_Torque;
    if (Sword* s = sword.get()) s->SetMotorSpeed(boundedSwing(speed));
}

[[gnu::hot]] float PlayerController::boundedSwing(float requested) {
    const Sword* s = sword.get();
    const eng::HingeJoint2D* joint = s ? s->sword_Joint.get() : nullptr;
    if (requested == 0 || !joint) {
        swingRequest_ = 0;
        return requested;
    }
    const float angle = joint->jointAngle();
    if (requested != swingRequest_) {
        swingRequest_ = requested;
        swingStartAngle_ = angle;
    }
    return std::fabs(angle - swingStartAngle_) < swing_MaxTurn ? requested : 0.0f;
}

[[gnu::hot]] void PlayerController::fixedUpdate() {
    PlayerActor* p = player.get();
    eng::Rigidbody2D* body = p ? p->rigidBody.get() : nullptr;
    if (!body || body->isKinematic()) return;
    const eng::Vec2 v = body->velocity();
    const eng::Vec2 bounded{std::clamp(v.x, -max_Speed, max_Speed), std::min(v.y, max_RiseSpeed)};
    if (bounded.x != v.x || bounded.y != v.y) body->setVelocity(bounded);
}

void PlayerController::SetCheckPoint(CheckPointItem* item) {
    if (item && item != checkPoint_Curr.get()) checkPoint_Curr = item;
}

void PlayerController::LeftCheckPoint(const CheckPointItem* item) {
    if (item && item == checkPoint_Start.get()) placedOnStart_ = false;
}

void PlayerController::RespawnPlayer() {
    verdictHolds_ = false;
    placedOnStart_ = true;
    setUseControl(true);
    if (PlayerActor* p = player.get()) p->Init(positionOf(checkPoint_Start.get()));
    if (Dragon::Instance) Dragon::Instance->Hide_Dialog();
}

void PlayerController::ResetPlayer(bool newGame) {
    // Parked at the start for the menu: a verdict still running no longer has the character.
    verdictHolds_ = false;
    placedOnStart_ = true;
    checkPoint_Curr = nullptr;
    if (Sword* s = sword.get()) s->Reset(newGame);
    if (PlayerActor* p = player.get()) p->Reset(positionOf(checkPoint_Start.get()));
    if (BlackSmith::Instance) BlackSmith::Instance->Show_Dialog(std::string(kBlackSmithGreeting));
}

void PlayerController::ReturnToCheckPoint() {
    if (refusesMoves()) return;
    moveUnderTransition(true, {});
}

void PlayerController::GoToCheckPoint(eng::Vec3 pos) {
    if (refusesMoves()) return;
    moveUnderTransition(false, pos);
}

void PlayerController::moveUnderTransition(bool toCheckPoint, eng::Vec3 pos) {
    setUseControl(false);
    eng::Ref<PlayerController> self(this);
    // The checkpoint is read at the middle, with the screen covered.
    auto middle = [self, toCheckPoint, pos] {
        if (!self) return;
        const bool toStart = toCheckPoint && !self->checkPoint_Curr;
        const eng::Vec3 target = toCheckPoint ? positionOf(toStart ? self->checkPoint_Start.get()
                                                                   : self->checkPoint_Curr.get())
                                              : pos;
        self->placedOnStart_ = toStart;
        if (PlayerActor* p = self->player.get()) p->transform().setPosition(target);
        if (Sword* s = self->sword.get()) s->transform().setLocalRotation(eng::Quat::identity());
    };
    // A transfer can drop the character into a sword trigger before its fade ends: the
    // verdict that begins then keeps control.
    auto end = [self] {
        if (self && !self->verdictHolds_) self->setUseControl(true);
    };
    if (MainUI* ui = MainUI::Instance.get(); ui && ui->transition) {
        ui->transition->Show(middle, end);
        return;
    }
    middle();
    end();
}

}  // namespace R57

/*
 * Reports the character's touches to PlayerController, which keeps the current checkpoint, and
 * shows the reached mark.
 */
#include "sword/CheckPointItem.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "sword/PlayerController.h"

namespace R57 {

void CheckPointItem::start() {
    Reset();
    if (isStart && PlayerController::Instance) PlayerController::Instance->checkPoint_Start = this;
}

void CheckPointItem::onTriggerEnter2D(eng::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    PlayerController* pc = PlayerController::Instance.get();
    // Tested before the mark is shown, so being placed here neither lights it nor sets the
    // checkpoint; LeftCheckPoint reports the exit.
    if (pc && pc->PlacedOn(this)) return;
    eng::setActive(particle.get(), true);
    if (pc) pc->SetCheckPoint(this);
}

void CheckPointItem::onTriggerExit2D(eng::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (PlayerController::Instance) PlayerController::Instance->LeftCheckPoint(this);
}

void CheckPointItem::Reset() { eng::setActive(particle.get(), false); }

eng::Vec3 CheckPointItem::Position() const { return transform().position(); }

// alive() comes first, so gameObject() is not asked of a component that is gone.
bool CheckPointItem::Alive() const { return alive() && gameObject().activeInHierarchy(); }

}  // namespace R57

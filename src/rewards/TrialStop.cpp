/*
 * Passes on this stop's index for player contacts only; an unset trial is skipped.
 */
#include "rewards/TrialStop.h"

#include "engine/core/GameObject.h"
#include "rewards/TrialRun.h"
#include "shared/PlayerContact.h"

void TrialStop::onTriggerEnter(eng::Collider& other) {
    if (!isPlayerContact(other)) return;
    if (TrialRun* t = trial.get()) t->StopReached(index);
}

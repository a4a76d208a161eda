/*
 * Adds one to a checkpoint manager's index when the player enters the trigger. Both classes hand
 * their own manager to one template, which needs only its currentCheckpointIndex; with an empty
 * reference it logs an error and counts nothing.
 */
#include "jeep/checkpointcount.h"

#include "engine/core/Engine.h"
#include "shared/PlayerContact.h"

namespace {
template <class Manager>
void countPassage(eng::Collider& other, const eng::Ref<Manager>& manager, const eng::GameObject& self) {
    if (!isPlayerContact(other)) return;
    if (Manager* m = manager.get()) ++m->currentCheckpointIndex;
    else eng::log().error("Checkpoint \"" + self.path() + "\" has no checkpoint manager");
}
}  // namespace

void checkpointcount::onTriggerEnter(eng::Collider& other) { countPassage(other, checkpointManager, gameObject()); }

void checkpointcount2::onTriggerEnter(eng::Collider& other) { countPassage(other, checkpointManager2, gameObject()); }

/*
 * Moves the vehicle between checkpoints once a rewarded video calls back. start must run first: it
 * finds the vehicle's rigidbody and takes the index of the level's first checkpoint from the
 * running level controller. Respawn and nextpoint both go through placeVehicle, which checks the
 * index and stops the body.
 */
#include "jeep/CheckpointManager.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/Rigidbody.h"
#include "jeep/JeepHostCalls.h"

template <class Mode>
void CheckpointManagerBase<Mode>::start() {
    playerRigidbody = eng::Ref<eng::Rigidbody>(playerTransform ? playerTransform->getComponent<eng::Rigidbody>() : nullptr);
    auto* level = Mode::Gameplay::instance.get();
    if (!level) {
        eng::log().error("Checkpoints: no level controller has started; the checkpoint index stays -1");
        currentCheckpointIndex = -1;
        return;
    }
    // Level 2 of mode 1 gives 11; a level outside the table gives -1.
    currentCheckpointIndex = firstCheckpointOf<Mode>(level->currentLevel);
}

template <class Mode>
bool CheckpointManagerBase<Mode>::placeVehicle(int index) {
    if (index < 0 || index >= static_cast<int>(checkpoints.size()) || !checkpoints[index] || !playerTransform) {
        // More contacts than entries, or a skip from the last one: leave the vehicle be.
        eng::log().error("Checkpoints: no checkpoint " + std::to_string(index) + " of " +
                         std::to_string(checkpoints.size()) + "; the vehicle stays where it is");
        return false;
    }
    eng::Transform& target = checkpoints[index]->transform();
    eng::Transform& vehicle = playerTransform->transform();
    vehicle.setPosition(target.position());
    vehicle.setRotation(target.rotation());
    if (eng::Rigidbody* body = playerRigidbody.get()) {
        body->setVelocity(eng::Vec3::zero());
        body->setAngularVelocity(eng::Vec3::zero());
        // A pulse of full constraints settles the body on the spot; it ends unconstrained.
        body->setFreezeRotation(true);
        body->setConstraints(eng::RigidbodyConstraints::FreezeAll);
        body->setFreezeRotation(false);
        body->setConstraints(eng::RigidbodyConstraints::None);
    }
    return true;
}

template <class Mode>
void CheckpointManagerBase<Mode>::Respawn() {
    ::requestRewardedVideo([self = eng::Ref<CheckpointManagerBase>(this)] {
        // The callback may come after this object is gone, so it holds a Ref and does nothing
        // then.
        if (!self) return;
        if (auto* level = Mode::Gameplay::instance.get())
            level->currentLevelTime += kRespawnBonusSeconds;
        // An index of -1, as left by a start without a level controller, falls back to checkpoint
        // 0.
        self->placeVehicle(self->currentCheckpointIndex >= 0 ? self->currentCheckpointIndex : 0);
        eng::setActive(self->gameoverpanel.get(), false);
        eng::time().setTimeScale(1);
    });
}

template <class Mode>
void CheckpointManagerBase<Mode>::nextpoint() {
    ::requestRewardedVideo([self = eng::Ref<CheckpointManagerBase>(this)] {
        // Only the vehicle moves here: with currentCheckpointIndex at 5 the target is 6, and this
        // call leaves the index at 5.
        if (self) self->placeVehicle(self->currentCheckpointIndex + 1);
    });
}

template <class Mode>
void CheckpointManagerBase<Mode>::canelresume() {
    eng::setActive(resumepanel.get(), false);
}

// The member bodies live in this file, so each mode has to be instantiated here for other files to
// link.
template class CheckpointManagerBase<CheckpointsMode1>;
template class CheckpointManagerBase<CheckpointsMode2>;

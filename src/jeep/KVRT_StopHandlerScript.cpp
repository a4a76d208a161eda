/*
 * Drives a level's route from its first stop to its completion. start reads the stored level,
 * shows stop 0 and places the vehicle; ActivateNewSpot then moves currentIndex on, and past the
 * last stop it starts a coroutine that leads to showGameOver. Mode supplies the preference keys,
 * so both modes share this code. Showing a stop sets game time running, and completing the level
 * stops it.
 */
#include "jeep/KVRT_StopHandlerScript.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/vehicle/VehicleController.h"
#include "jeep/JeepHostCalls.h"
#include "jeep/KVRT_SoundManager.h"
#include "jeep/LevelUnlockRule.h"
#include "shared/LocalizationText.h"
#include "shared/PrefKeys.h"

namespace N904 {

namespace {
constexpr int kSlotLevelComplete = static_cast<int>(KVRT_SoundManager::NameOfSounds::LevelComplete);
}  // namespace

template <class Mode>
void KVRT_StopHandlerScript<Mode>::start() {
    currentIndex = 0;
    currentLevel = eng::prefs().getInt(Mode::levelNumberKey, 0);
    if (currentLevel < 0 || currentLevel >= static_cast<int>(arrowDirectionScript.size()))
        eng::log().error("KVRT_StopHandlerScript on \"" + gameObject().path() + "\": no arrow for level " +
                         std::to_string(currentLevel) + "; the nearest level's arrow is used");
    // Runs before the vehicle check, so the first stop and the objective appear even when
    // currentVehicle is not set.
    if (!SequenceViseStops.empty()) ActivateCurrentStop(0);
    eng::GameObject* vehicle = currentVehicle.get();
    if (!vehicle) {
        eng::log().error("KVRT_StopHandlerScript on \"" + gameObject().path() + "\": currentVehicle is not set");
        return;
    }
    vehicle->setActive(true);
    if (eng::GameObject* spawn = CurrentVehicleSpawnPosition.get()) {
        // The vehicle has no parent, so its local placement is its world placement.
        vehicle->transform().setLocalPosition(spawn->transform().position());
        vehicle->transform().setLocalEulerAngles(spawn->transform().eulerAngles());
    }
    if (auto* controller = vehicle->getComponent<eng::VehicleController>()) controller->controlEnabled = true;
}

template <class Mode>
void KVRT_StopHandlerScript<Mode>::ActivateCurrentStop(int index) {
    for (std::size_t i = 0; i < SequenceViseStops.size(); ++i) {
        eng::GameObject* stop = SequenceViseStops[i].get();
        // Hiding every other stop makes the result independent of what was shown before. An index
        // outside the list hides them all.
        if (static_cast<int>(i) != index) {
            eng::setActive(stop, false);
            continue;
        }
        // An empty entry leaves the arrow's target where it was, shows no objective and does not
        // touch the time scale.
        if (!stop) continue;
        stop->setActive(true);
        if (KVRT_ArrowDirection* arrow = levelArrow()) {
            if (eng::GameObject* target = arrow->lookAtTarget.get()) {
                target->transform().setPosition(stop->transform().position());
                target->transform().setEulerAngles(stop->transform().eulerAngles());
            }
        }
        if (index == 0) {
            // The objective is a key of the text resource: it follows the player's language.
            if (eng::Text* t = objectiveText.get(); t && !ObjectiveString.empty())
                LocalizationText::bind(*t, ObjectiveString.front());
            eng::setActive(objectiveDialogue.get(), true);
        }
        eng::time().setTimeScale(1);
    }
}

template <class Mode>
void KVRT_StopHandlerScript<Mode>::ActivateNewSpot() {
    // With three stops, two calls move the index from 0 to 2, and the next one makes it 3 and
    // completes the level.
    currentIndex += 1;
    if (currentIndex < static_cast<int>(SequenceViseStops.size())) {
        ActivateCurrentStop(currentIndex);
        return;
    }
    startSequence(GameCompleted());
}

template <class Mode>
eng::Sequence KVRT_StopHandlerScript<Mode>::GameCompleted() {
    // The completion comes at a later frame, never inside the contact that reached the stop.
    co_await eng::wait(0);
    showGameOver();
}

template <class Mode>
void KVRT_StopHandlerScript<Mode>::showGameOver() {
    eng::setActive(Controls.get(), false);
    // cur is a 0-based level and total is a count. In a mode with more than three levels,
    // finishing level 2 with 3 open stores 4; with 5 open nothing is stored.
    const int cur = eng::prefs().getInt(Mode::levelNumberKey, 0);
    const int total = eng::prefs().getInt(Mode::unlockedLevelsKey, PrefKeys::kTotalLevelUnlockedDefault);
    if (auto raised = unlockedLevelsAfterCompleting(cur, total)) eng::prefs().setInt(Mode::unlockedLevelsKey, *raised);
    eng::log().info("Timescale 0f in showGameOver in Stophandler");
    offerFreeCar();
    reportState(HostState::Over);
    eng::time().setTimeScale(0);
    KVRT_SoundManager::PlaySound(kSlotLevelComplete);
    eng::setActive(LevelCompletePanel.get(), true);
}

template <class Mode>
KVRT_ArrowDirection* KVRT_StopHandlerScript<Mode>::levelArrow() {
    // Must come first: an empty list would make last -1, below the lower bound of 0, and
    // std::clamp is undefined for such a range.
    if (arrowDirectionScript.empty()) return nullptr;
    // A stored level without an entry plays the nearest level (see the level controller).
    const int last = static_cast<int>(arrowDirectionScript.size()) - 1;
    // With four entries last is 3, so a stored 9 selects entry 3 and a stored -2 selects entry 0.
    return arrowDirectionScript[std::clamp(currentLevel, 0, last)].get();
}

// The template's bodies are in this source, so a new mode needs its own line here, or its uses
// elsewhere fail to link.
template class KVRT_StopHandlerScript<JeepMode1>;
template class KVRT_StopHandlerScript<JeepMode2>;

}  // namespace N904

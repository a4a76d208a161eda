/*
 * Shows one vehicle of a list at a time and keeps the choice in the preferences. awake hides the
 * whole list and shows the stored vehicle, a step swaps the shown one and stores its index at
 * once, and confirming reads that stored index back to pick the level selection scene. The loading
 * screen comes up before a scene load is asked for.
 */
#include "jeep/KVRT_VehicleSelector.h"

#include "shared/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_SoundManager.h"
#include "shared/PrefKeys.h"

namespace N904 {

namespace {
using Slot = KVRT_SoundManager::NameOfSounds;
void play(Slot s) { KVRT_SoundManager::PlaySound(static_cast<int>(s)); }
constexpr int kFirstBlockedVehicle = 3;
}  // namespace

void KVRT_VehicleSelector::awake() {
    for (auto& v : vehicleList) eng::setActive(v.get(), false);
    index = eng::prefs().getInt(PrefKeys::VehicleModeSelected, 0);
    if (index < 0 || index >= static_cast<int>(vehicleList.size())) {
        // A stored choice this screen does not have: show the first vehicle instead.
        eng::log().error("KVRT_VehicleSelector: stored vehicle " + std::to_string(index) + " is not on show; showing 0");
        // Only the field changes here: the preference keeps the stored number until the next step
        // writes a new one.
        index = 0;
    }
    showSelected(true);
}

void KVRT_VehicleSelector::start() {
    eng::time().setTimeScale(1);
    eng::audio().setPaused(false);
    play(Slot::JeepSelection);
}

void KVRT_VehicleSelector::showSelected(bool on) {
    // The range check also covers an empty list, where awake leaves index at 0 with nothing to
    // show.
    if (index >= 0 && index < static_cast<int>(vehicleList.size())) eng::setActive(vehicleList[index].get(), on);
}

void KVRT_VehicleSelector::step(int delta) {
    play(Slot::Button);
    // The old vehicle must be hidden before index moves, since showSelected acts on whatever index
    // holds.
    showSelected(false);
    const int count = static_cast<int>(vehicleList.size());
    index += delta;
    // The choice wraps at both ends: with four vehicles, a step left from 0 gives 3 and a step
    // right from 3 gives 0.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    if (disableButton) disableButton->interactable = index < kFirstBlockedVehicle;
    showSelected(true);
    eng::prefs().setInt(PrefKeys::VehicleModeSelected, index);
    play(Slot::JeepSelection);
}

void KVRT_VehicleSelector::ToggleLeft() { step(-1); }
void KVRT_VehicleSelector::ToggleRight() { step(+1); }

void KVRT_VehicleSelector::ConfirmSelectButton() {
    play(Slot::Button);
    eng::setActive(loadingScreen.get(), true);
    index = eng::prefs().getInt(PrefKeys::VehicleModeSelected, 0);
    if (index == 1) {
        eng::scenes().loadSceneAsync(JeepMode2::levelSelectionScene);
    } else if (index == 0) {
        eng::scenes().loadSceneAsync(JeepMode1::levelSelectionScene);
    } else {
        // No mode belongs to this vehicle: take the loading screen away rather than hang on it.
        eng::log().error("KVRT_VehicleSelector: vehicle " + std::to_string(index) + " has no game mode");
        eng::setActive(loadingScreen.get(), false);
    }
    play(Slot::JeepSelection);
}

void KVRT_VehicleSelector::GotoMainMenu() {
    play(Slot::Button);
    eng::setActive(loadingScreen.get(), true);
    eng::scenes().loadSceneAsync(kMainMenuScene);
}

}  // namespace N904

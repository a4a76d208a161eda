#include "jeep/KVRT_MainMenuManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepHostCalls.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_SoundManager.h"
#include "shared/Constant.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace N904 {

namespace {
using Slot = KVRT_SoundManager::NameOfSounds;
void play(Slot s) { KVRT_SoundManager::PlaySound(static_cast<int>(s)); }
}  // namespace

void KVRT_MainMenuManager::start() {
    eng::time().setTimeScale(1);
    eng::audio().setPaused(false);
    play(Slot::MainMenu);
    showMiniGameEntry(eng::prefs().getInt(PrefKeys::unlockR57, 0) == 1);
}

void KVRT_MainMenuManager::showMiniGameEntry(bool unlocked) {
    eng::setActive(Lockbutton.get(), !unlocked);
    eng::setActive(R57button.get(), unlocked);
}

void KVRT_MainMenuManager::LevelSelection() {
    reportState(HostState::Paused);
    play(Slot::Button);
    eng::scenes().loadSceneAsync(N904::kVehicleSelectionScene);
    // Without the free-reward service (a menu opened on its own) the play button still works.
    offerFreeCar();
}

// The host protocol offers a page of more games; rating has no host method, so the button
// only answers with its click.
void KVRT_MainMenuManager::MoreApps() {
    play(Slot::Button);
    Constant::instance->moreGame();
}

void KVRT_MainMenuManager::RateUs() { play(Slot::Button); }

void KVRT_MainMenuManager::LoadR57() { eng::scenes().loadScene(SceneNames::SwordMain); }

void KVRT_MainMenuManager::unlockR57() {
    Constant::instance->openVideo([self = eng::Ref<KVRT_MainMenuManager>(this)] {
        eng::prefs().setInt(PrefKeys::unlockR57, 1);
        if (self) self->showMiniGameEntry(true);
    });
}

}  // namespace N904

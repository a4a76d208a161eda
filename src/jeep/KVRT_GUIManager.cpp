#include "jeep/KVRT_GUIManager.h"

#include <string>

#include "shared/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepHostCalls.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_SoundManager.h"

namespace N904 {

namespace {
constexpr int kSlotButton = static_cast<int>(KVRT_SoundManager::NameOfSounds::Button);
constexpr int kSlotGameplayMusic = static_cast<int>(KVRT_SoundManager::NameOfSounds::GamePlayJeep1);
}  // namespace

void KVRT_GUIManager::start() {
    InitializePanels();
    eng::time().setTimeScale(1);
}

void KVRT_GUIManager::InitializePanels() {
    eng::audio().setPaused(true);
    eng::log().info("Timescale 0f in gui manager initializepanels");
    eng::time().setTimeScale(0);
    eng::setActive(pausePanel.get(), false);
}

void KVRT_GUIManager::ShowPausePanel() {
    reportState(HostState::Paused);
    KVRT_SoundManager::PlaySound(kSlotButton);
    eng::log().info("Timescale 0f in gui manager showpausepanel");
    eng::time().setTimeScale(0);
    eng::audio().setPaused(true);
    eng::setActive(pausePanel.get(), true);
}

void KVRT_GUIManager::HidePausePanel() {
    eng::time().setTimeScale(1);
    eng::audio().setPaused(false);
    eng::setActive(pausePanel.get(), false);
}

void KVRT_GUIManager::HideTipsPanel() {
    KVRT_SoundManager::PlaySound(kSlotButton);
    eng::time().setTimeScale(1);
    eng::audio().setPaused(false);
    eng::setActive(tipsPanel.get(), false);
    KVRT_SoundManager::PlaySound(kSlotGameplayMusic);
}

void KVRT_GUIManager::GotoHomeMenu() {
    reportState(HostState::Menu);
    eng::scenes().loadSceneAsync(kMainMenuScene);
}

void KVRT_GUIManager::RestartLevel() {
    reportState(HostState::Started);
    KVRT_SoundManager::PlaySound(kSlotButton);
    eng::scenes().loadScene(eng::scenes().activeScene().name);
}

void KVRT_GUIManager::GoToNextLevel() {
    KVRT_SoundManager::PlaySound(kSlotButton);
    // Like the level controller's next-level way, the player picks the next level on the
    // selection screen of the mode, which is told by the gameplay scene that is playing. This
    // panel reports no state to the host on the way (the level controller's NextLevel does).
    const bool mode2 = eng::scenes().activeScene().name == JeepMode2::gameplayScene;
    eng::scenes().loadSceneAsync(mode2 ? JeepMode2::levelSelectionScene : JeepMode1::levelSelectionScene);
}

}  // namespace N904

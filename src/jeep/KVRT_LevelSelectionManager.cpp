/*
 * Shows which levels are open and passes the chosen one to the gameplay scene through the stored
 * preferences. start() first locks the slides and then opens as many as the stored count allows,
 * so the locking must run before CheckUnlockedLevels(). Buttons count levels from 1, while the
 * lists and the stored number count from 0.
 */
#include "jeep/KVRT_LevelSelectionManager.h"

#include "shared/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "jeep/JeepHostCalls.h"
#include "jeep/KVRT_SoundManager.h"
#include "shared/Constant.h"

namespace N904 {

namespace {
using Slot = KVRT_SoundManager::NameOfSounds;
void play(Slot s) { KVRT_SoundManager::PlaySound(static_cast<int>(s)); }
void setInteractable(eng::Button* b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

template <class Mode>
void KVRT_LevelSelectionManager<Mode>::start() {
    eng::time().setTimeScale(1);
    eng::audio().setPaused(false);
    play(Slot::JeepSelection);
    eng::setActive(loadingScreen.get(), false);
    InactiveAllButtons();
    CheckUnlockedLevels();
}

template <class Mode>
void KVRT_LevelSelectionManager<Mode>::InactiveAllButtons() {
    for (std::size_t i = 0; i < lockImages.size(); ++i) {
        eng::setActive(lockImages[i].get(), true);
        if (i < levelSlidesButtons.size()) setInteractable(levelSlidesButtons[i].get(), false);
    }
}

template <class Mode>
void KVRT_LevelSelectionManager<Mode>::CheckUnlockedLevels() {
    totalUnlockedLevel = eng::prefs().getInt(Mode::unlockedLevelsKey, PrefKeys::kTotalLevelUnlockedDefault);
    // With a stored count of 3, indices 0 to 2 open; a count beyond the list stops at its end.
    for (int i = 0; i < totalUnlockedLevel && i < static_cast<int>(lockImages.size()); ++i) {
        eng::setActive(lockImages[i].get(), false);
        if (i < static_cast<int>(levelSlidesButtons.size())) setInteractable(levelSlidesButtons[i].get(), true);
    }
    // InactiveAllButtons() goes only as far as lockImages, so locked buttons past the end of that
    // list are switched off here. std::max keeps a negative stored count from becoming a negative
    // index.
    for (int i = std::max(totalUnlockedLevel, 0); i < static_cast<int>(levelSlidesButtons.size()); ++i)
        setInteractable(levelSlidesButtons[i].get(), false);
}

template <class Mode>
void KVRT_LevelSelectionManager<Mode>::LevelClicked(int levelNumber) {
    // Buttons pass 1 to the number of levels; anything else is a mis-wired button (or a wild
    // call) and would store a level that does not exist, or overflow on the way.
    if (levelNumber < 1 || levelNumber > Mode::levelCount) {
        eng::log().error("Level selection: no level " + std::to_string(levelNumber) + "; levels are 1 to " +
                         std::to_string(Mode::levelCount));
        return;
    }
    reportState(HostState::Started);
    // Without the ad hook (a selection screen opened on its own) the level still loads.
    openAdHook();
    // Button 5 stores 4. It is written before the load because the level controller reads it in
    // awake().
    eng::prefs().setInt(Mode::levelNumberKey, levelNumber - 1);
    eng::setActive(loadingScreen.get(), true);
    play(Slot::Button);
    play(Slot::JeepSelection);
    eng::scenes().loadSceneAsync(Mode::gameplayScene);
}

template <class Mode>
void KVRT_LevelSelectionManager<Mode>::Home() {
    play(Slot::Button);
    play(Slot::JeepSelection);
    eng::scenes().loadSceneAsync(kMainMenuScene);
}

// The header defines none of these members, so other files can link against the two modes only
// through these instantiations.
template class KVRT_LevelSelectionManager<JeepMode1>;
template class KVRT_LevelSelectionManager<JeepMode2>;

}  // namespace N904

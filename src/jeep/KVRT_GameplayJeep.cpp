/*
 * Runs one play of a level from its choice to its time-out. awake() settles the level and hides
 * the others, start() repeats the choice and readies timer and vehicle, and update() ticks the
 * offer's countdown and the level timer. The button handlers steer this largely through the
 * engine's time scale: at 0 the level timer, which counts game time, stands still, while the offer
 * goes on in real time. currentLevel indexes Levels, CurrentLevelVehicle and timeLeft alike, so
 * the three lists must stay in step.
 */
#include "jeep/KVRT_GameplayJeep.h"

#include <algorithm>
#include <string>

#include "shared/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepHostCalls.h"
#include "jeep/KVRT_SoundManager.h"
#include "jeep/LevelTimeText.h"
#include "shared/LocalizationText.h"
#include "shared/PrefKeys.h"

namespace N904 {

namespace {

// State numbers reported to the host.

constexpr int kSlotButton = static_cast<int>(KVRT_SoundManager::NameOfSounds::Button);
constexpr int kSlotGameplayMusic = static_cast<int>(KVRT_SoundManager::NameOfSounds::GamePlayJeep1);
constexpr int kSlotLevelFail = static_cast<int>(KVRT_SoundManager::NameOfSounds::LevelFail);

constexpr float kOfferSeconds = 5.0f;
// Endless time: the timer can no longer run out within any session.
constexpr float kEndlessSeconds = 1e9f;


void setTimeScale(float s) { eng::time().setTimeScale(s); }
void setAudioPaused(bool p) { eng::audio().setPaused(p); }

// Yields null for an unset reference instead of dereferencing it.
template <class T>
eng::GameObject* objectOf(const eng::Ref<T>& r) {
    T* c = r.get();
    return c ? &c->gameObject() : nullptr;
}

}  // namespace

template <class Mode>
void KVRT_GameplayJeep<Mode>::awake() {
    // An instance already held is kept, so a second controller of the same mode does not replace
    // it. The static belongs to the template instance, so each mode has its own.
    if (!instance) instance = this;
    // Only the level to be played may start its route: the other levels are hidden before any
    // component of the scene starts (start() then repeats the choice step by step).
    int wanted = isTestingModeOn ? levelNumber : storedLevel();
    // Faults are logged here and not in start(), so a bad level number is reported once per load.
    currentLevel = playableLevel(wanted, true);
    showOnlyLevel(currentLevel);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::start() {
    eng::setActive(getrewardpanel.get(), false);
    setTimeScale(1);
    setAudioPaused(false);
    currentLevel = storedLevel();
    isTimeStarted = false;
    isTimeEnded = false;
    KVRT_SoundManager::PlaySound(kSlotGameplayMusic);
    if (isTestingModeOn) currentLevel = levelNumber;
    currentLevel = playableLevel(currentLevel, false);
    // playableLevel() returns its argument unclamped when one of the lists is empty, so the upper
    // bound is tested again here and for the vehicle. If it fails, currentLevelTime keeps the
    // value it had.
    if (currentLevel < static_cast<int>(timeLeft.size())) currentLevelTime = timeLeft[currentLevel];
    for (auto& vehicle : CurrentLevelVehicle) eng::setActive(vehicle.get(), false);
    if (currentLevel < static_cast<int>(CurrentLevelVehicle.size()))
        eng::setActive(CurrentLevelVehicle[currentLevel].get(), true);
    showOnlyLevel(currentLevel);
    // Must come after setTimeScale(1) above, because the tutorial freezes the game until it is
    // closed.
    if (currentLevel == 0) ShowTutorial();
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::update() {
    if (isCountingDown) {
        // Real time: the offer counts down while the game stands frozen behind it.
        countdownTime -= eng::time().unscaledDeltaTime();
        UpdateCountdownText();
        // Letting the offer run out counts as accepting it: timeendless() asks for the video just
        // as a confirmation does. Declining goes through canelreward().
        if (countdownTime <= 0) {
            StopCountdown();
            timeendless();
            eng::setActive(getrewardpanel.get(), false);
        }
    }
    // isTimeStarted is not consulted here; the timer is held only by a time scale of 0, as during
    // the tutorial, a pause or the offer.
    TimeLeft();
    // With 0.01 seconds left and a frame of 0.02, the timer drops to -0.01 and the level fails in
    // that same frame; at exactly 0 it still plays on.
    if (currentLevelTime < 0 && !isTimeEnded) {
        // Handled before it runs: whatever goes wrong inside, the time-out never runs again.
        isTimeEnded = true;
        LevelFailed();
    }
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::TimeLeft() {
    currentLevelTime -= eng::time().deltaTime();
    TimeInMinutes(currentLevelTime);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::TimeInMinutes(float time) {
    if (eng::Text* t = timerText.get()) t->text = levelTimeText(time);
}

// --- Tutorial -------------------------------------------------------------------------------

template <class Mode>
void KVRT_GameplayJeep<Mode>::ShowTutorial() {
    eng::log().info("Timescale 0f in in Show tutorial");
    setTimeScale(0);
    eng::setActive(objectiveDialogue.get(), false);
    eng::setActive(tutorialDialogueBox.get(), true);
    // The test for pages comes first because front() on an empty vector is undefined.
    if (eng::Text* t = tutorialText.get(); t && !tutrialString.empty()) LocalizationText::bind(*t, tutrialString.front());
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::HitRightButton() {
    KVRT_SoundManager::PlaySound(kSlotButton);
    // With three pages the index runs 0, 1, 2; the next press makes it 3, which equals the size
    // and closes the tutorial.
    tutrialStringIndex += 1;
    if (tutrialStringIndex >= static_cast<int>(tutrialString.size())) {
        // Leaving the last page closes the tutorial; the index stays past the end.
        closeTutorial();
        return;
    }
    showTutorialPage();
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::HitLeftButton() {
    KVRT_SoundManager::PlaySound(kSlotButton);
    tutrialStringIndex -= 1;
    // Stepping back from the first page wraps to the last: with three pages, 0 becomes -1 and then
    // 2. With no pages it stays at -1, which showTutorialPage() treats as no page.
    if (tutrialStringIndex < 0) tutrialStringIndex = static_cast<int>(tutrialString.size()) - 1;
    showTutorialPage();
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::closeTutorial() {
    // Leads on to the objective dialogue; the driving controls follow when okButtonClicked()
    // dismisses that.
    eng::setActive(tutorialDialogueBox.get(), false);
    eng::setActive(objectiveDialogue.get(), true);
    setTimeScale(1);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::showTutorialPage() {
    eng::Text* t = tutorialText.get();
    if (!t) return;
    // The pages are keys of the text resource: the page follows the player's language.
    const bool onAPage = tutrialStringIndex >= 0 && tutrialStringIndex < static_cast<int>(tutrialString.size());
    LocalizationText::bind(*t, onAPage ? tutrialString[tutrialStringIndex] : std::string());
}

// --- Objective, pause, leaving ---------------------------------------------------------------

template <class Mode>
void KVRT_GameplayJeep<Mode>::okButtonClicked() {
    setTimeScale(1);
    setAudioPaused(false);
    KVRT_SoundManager::PlaySound(kSlotButton);
    eng::setActive(objectiveDialogue.get(), false);
    eng::setActive(GamePlayControls.get(), true);
    isTimeStarted = true;
    KVRT_SoundManager::PlaySound(kSlotGameplayMusic);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::puaseButtonClicked() {
    reportState(HostState::Paused);
    // A kinematic body does not react to forces or collisions, so the vehicle is held by more than
    // the time scale. ResumeButtonClicked() releases it as its last step.
    setVehicleKinematic(true);
    KVRT_SoundManager::PlaySound(kSlotButton);
    eng::setActive(GamePlayControls.get(), false);
    eng::setActive(PuaseDailogue.get(), true);
    eng::log().info("Timescale 0f in PauseButtonClicked");
    setTimeScale(0);
    setAudioPaused(true);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::ResumeButtonClicked() {
    setTimeScale(1);
    setAudioPaused(false);
    KVRT_SoundManager::PlaySound(kSlotButton);
    eng::setActive(GamePlayControls.get(), true);
    eng::setActive(PuaseDailogue.get(), false);
    KVRT_SoundManager::PlaySound(kSlotGameplayMusic);
    setVehicleKinematic(false);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::restart() {
    reportState(HostState::Started);
    openAdHook();
    // The time scale belongs to the engine and not to this component, so the 0 left by a pause or
    // a time-out is undone before the scene loads.
    setTimeScale(1);
    KVRT_SoundManager::PlaySound(kSlotButton);
    // LevelFailed() writes 0 under the same key, so a restart after a failure leaves 1 stored.
    eng::prefs().setInt(PrefKeys::isRestarted, 1);
    eng::scenes().loadScene(eng::scenes().activeScene().name);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::Home() {
    reportState(HostState::Menu);
    setTimeScale(1);
    KVRT_SoundManager::PlaySound(kSlotButton);
    eng::scenes().loadScene(kMainMenuScene);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::NextLevel() {
    reportState(HostState::Paused);
    setTimeScale(1);
    KVRT_SoundManager::PlaySound(kSlotButton);
    // The player picks the next level there; the stored level number is not advanced here.
    eng::scenes().loadSceneAsync(Mode::levelSelectionScene);
}

// --- Offer of endless time -------------------------------------------------------------------

template <class Mode>
void KVRT_GameplayJeep<Mode>::opengetrewardpanel() {
    setTimeScale(0);
    eng::setActive(getrewardpanel.get(), true);
    isCountingDown = true;
    countdownTime = kOfferSeconds;
    // Called after countdownTime is refilled, so that the first text shown is that of the full 5
    // seconds and not what an earlier offer left.
    UpdateCountdownText();
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::UpdateCountdownText() {
    eng::Text* t = countdownText.get();
    if (!t) return;
    t->text = countdownDigitText(countdownTime);
    // StopCountdown() hides this object, so it has to be shown again for a later offer.
    t->gameObject().setActive(true);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::StopCountdown() {
    // Touches neither the panel nor the time scale; canelreward() and grantEndlessTime() restore
    // both themselves.
    isCountingDown = false;
    eng::setActive(objectOf(countdownText), false);
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::canelreward() {
    eng::setActive(getrewardpanel.get(), false);
    setTimeScale(1);
    StopCountdown();
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::timeendless() {
    // A confirmed offer ends its countdown, so that its expiry cannot ask for a second video
    // while the first one is being watched.
    if (isCountingDown) StopCountdown();
    eng::Ref<KVRT_GameplayJeep> self(this);
    // The answer may come after the scene is gone; then there is nothing left to grant.
    requestRewardedVideo([self] {
        if (KVRT_GameplayJeep* controller = self.get()) controller->grantEndlessTime();
    });
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::grantEndlessTime() {
    eng::setActive(objectOf(timerText), false);
    // At this size neighbouring float values lie 64 apart, so 100 seconds left become 1000000128,
    // and subtracting a frame of 0.02 rounds back to the same number. The timer in effect stands
    // still.
    currentLevelTime += kEndlessSeconds;
    eng::setActive(objectOf(gettimebutton), false);
    eng::setActive(getrewardpanel.get(), false);
    setTimeScale(1);
}

// --- Failure ---------------------------------------------------------------------------------

template <class Mode>
void KVRT_GameplayJeep<Mode>::LevelFailed() {
    offerFreeCar();
    reportState(HostState::Over);
    KVRT_SoundManager::PlaySound(kSlotLevelFail);
    eng::prefs().setInt(PrefKeys::isRestarted, 0);
    eng::log().info("level Failed in GAmeplay");
    eng::setActive(Levelfail.get(), true);
    eng::log().info("Timescale 0f in levelfail in gameplay");
    // update() keeps running at scale 0 and still finds the time below zero; it is isTimeEnded,
    // set before this call, that stops the failure from repeating every frame.
    setTimeScale(0);
}

// --- Helpers ---------------------------------------------------------------------------------

template <class Mode>
void KVRT_GameplayJeep<Mode>::setVehicleKinematic(bool kinematic) {
    // currentLevel can lie outside the list when a level list is empty; then, as with a vehicle
    // that has no Rigidbody, nothing is changed.
    if (currentLevel < 0 || currentLevel >= static_cast<int>(CurrentLevelVehicle.size())) return;
    eng::GameObject* vehicle = CurrentLevelVehicle[currentLevel].get();
    if (!vehicle) return;
    if (eng::Rigidbody* body = vehicle->getComponent<eng::Rigidbody>()) body->setKinematic(kinematic);
}

template <class Mode>
int KVRT_GameplayJeep<Mode>::storedLevel() const {
    // Level selection writes a zero-based number under this key. With nothing stored the result is
    // 0, the level that opens with the tutorial.
    return eng::prefs().getInt(Mode::levelNumberKey, 0);
}

template <class Mode>
int KVRT_GameplayJeep<Mode>::playableLevel(int wanted, bool logFault) const {
    // The shortest list decides: with 10 levels, 8 vehicles and 9 times the count is 8, so a
    // wanted 9 gives level 7 and a wanted -1 gives level 0.
    const int count = static_cast<int>(std::min({Levels.size(), CurrentLevelVehicle.size(), timeLeft.size()}));
    // Returning early also protects the clamp below, whose upper bound would be -1 and so lie
    // under its lower bound, which std::clamp does not allow.
    if (count == 0) {
        if (logFault)
            eng::log().error(std::string(Mode::gameplayScene) + ": the level lists (Levels, CurrentLevelVehicle, "
                             "timeLeft) are empty; no level can be played");
        return wanted;
    }
    const int playable = std::clamp(wanted, 0, count - 1);
    if (playable != wanted && logFault)
        eng::log().error(std::string(Mode::gameplayScene) + ": level " + std::to_string(wanted) +
                         " has no entry in the level lists; playing level " + std::to_string(playable));
    return playable;
}

template <class Mode>
void KVRT_GameplayJeep<Mode>::showOnlyLevel(int level) {
    // A number that matches no index hides all the levels.
    for (std::size_t i = 0; i < Levels.size(); ++i)
        eng::setActive(Levels[i].get(), static_cast<int>(i) == level);
}

// Explicit instantiation takes in only members whose constraints hold, so a mode with
// skipTutorialBindable false gets no SkipTrutial().
template class KVRT_GameplayJeep<JeepMode1>;
template class KVRT_GameplayJeep<JeepMode2>;

}  // namespace N904

/*
 * Runs one timed trial: stops appear one after another, the clock counts against a limit, and the
 * run ends in finish or fail. Start resets the run, update waits for the loading panel to clear
 * and then counts, and StopReached moves on to the next stop. Both endings go through stopDriving,
 * which freezes game time. Finishing also saves a new best time and may offer further trials for a
 * video; that grant raises the same UnlockLevel number the level buttons read.
 */
#include "rewards/TrialRun.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "rewards/RewardCanvas.h"
#include "rewards/RewardController.h"
#include "rewards/RewardPanel.h"
#include "rewards/TrialTimes.h"
#include "shared/Constant.h"
#include "shared/LoadingShow.h"
#include "shared/PrefKeys.h"

namespace {
int unlockedTrial() { return eng::prefs().getInt(PrefKeys::UnlockLevel, 1); }

// Opens trials up to `last` (never fewer than are open already) and shows the way on when the
// trial that offered it is still on screen.
void grantTrialsUpTo(int last, const eng::Ref<TrialRun>& offeredBy) {
    last = std::min(last, TrialTimes::kTrialCount);
    // Only ever raises the number, so replaying an early trial cannot close later ones.
    if (unlockedTrial() < last) eng::prefs().setInt(PrefKeys::UnlockLevel, last);
    eng::log().info("Trials: open up to trial " + std::to_string(last));
    if (TrialRun* t = offeredBy.get()) eng::setActive(t->nextButton.get(), t->nextTrialOpen());
}

void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.get()) text->text = s;
}
}  // namespace

void TrialRun::start() {
    // An ended run leaves the time scale at 0, and Retry reloads the scene without restoring it.
    eng::time().setTimeScale(1);
    eng::setActive(completePanel.get(), false);
    eng::setActive(failPanel.get(), false);
    if (stops.empty()) {
        eng::log().error("TrialRun on \"" + gameObject().path() + "\": the trial has no stops");
        return;
    }
    for (const auto& s : stops) eng::setActive(s.get(), false);
    currentStop = 0;
    elapsed = 0;
    running = true;
    showCurrentStop();
}

bool TrialRun::screenCovered() const {
    for (const LoadingShow* l : eng::world().findObjectsOfType<LoadingShow>())
        if (l->objectToActivate && l->objectToActivate->activeInHierarchy()) return true;
    return false;
}

void TrialRun::update() {
    if (!running) return;
    if (!clockStarted) {
        // The player can neither see the course nor drive while the loading panel covers it.
        if (screenCovered()) return;
        // From here on the loading panel is no longer checked; the covered frames have added
        // nothing to elapsed.
        clockStarted = true;
        if (vehicle) vehicle->controlEnabled = true;
    }
    elapsed += eng::time().deltaTime();
    // Held at zero so the last frame, which may overshoot the limit, does not show a negative
    // time.
    setText(timerText, TrialTimes::format(std::max(timeLimit - elapsed, 0.0f)).substr(0, 5));
    if (elapsed >= timeLimit) fail();
}

void TrialRun::showCurrentStop() {
    // currentStop must be below stops.size(); StopReached ends the run instead of calling this
    // once the last stop is done.
    eng::GameObject* stop = stops[currentStop].get();
    eng::setActive(stop, true);
    if (stop && arrowTarget) arrowTarget->transform().setPosition(stop->transform().position());
    setText(stopsText, std::to_string(currentStop) + "/" + std::to_string(stops.size()));
}

void TrialRun::StopReached(int index) {
    // Ignores stops out of order, repeated hits and hits after the end.
    if (!running || index != currentStop) return;
    eng::setActive(stops[currentStop].get(), false);
    // With three stops, reaching index 2 makes currentStop 3, which equals the size and ends the
    // run.
    if (++currentStop == static_cast<int>(stops.size())) {
        setText(stopsText, std::to_string(currentStop) + "/" + std::to_string(stops.size()));
        finish();
        return;
    }
    showCurrentStop();
}

void TrialRun::stopDriving() {
    running = false;
    if (vehicle) vehicle->controlEnabled = false;
    eng::time().setTimeScale(0);
}

void TrialRun::finish() {
    stopDriving();
    const std::string key = PrefKeys::trialBestTimeKey(eng::scenes().activeScene().name);
    const float best = eng::prefs().getFloat(key, 0);
    // A missing entry reads as 0 and counts as no time yet; an equal time is no new best.
    const bool newBest = best <= 0 || elapsed < best;
    if (newBest) eng::prefs().setFloat(key, elapsed);
    eng::log().info("Trial finished in " + TrialTimes::format(elapsed) + (newBest ? ", a new best" : ""));
    setText(resultTimeText, TrialTimes::format(elapsed));
    setText(bestTimeText, TrialTimes::format(newBest ? elapsed : best));
    eng::setActive(newBestLabel.get(), newBest);
    eng::setActive(completePanel.get(), true);
    eng::setActive(nextButton.get(), nextTrialOpen());
    offerNextTrial();
}

bool TrialRun::nextTrialOpen() const {
    // With UnlockLevel at 4, trial 3 passes the last test and trial 4 fails it. The final trial
    // has no successor.
    return trialNumber >= 1 && trialNumber < TrialTimes::kTrialCount && unlockedTrial() > trialNumber;
}

void TrialRun::offerNextTrial() {
    const bool offer = trialNumber >= 1 && trialNumber < TrialTimes::kTrialCount && !nextTrialOpen();
    if (!RewardController::Instance) {
        eng::log().error("TrialRun: no RewardController to offer the next trial");
        if (Constant::instance) Constant::instance->changeState(kResultState);
        return;
    }
    if (offer && RewardController::Instance->currentCanvas) {
        // The grant goes to the panel of the persistent dialogs, for this trial's successor.
        for (const auto& p : RewardController::Instance->currentCanvas->rewardPanels) {
            RewardPanel* panel = p ? p->getComponent<RewardPanel>() : nullptr;
            if (!panel || p->name() != kOfferPanel) continue;
            const eng::Ref<TrialRun> self(this);
            const int next = trialNumber + 1;
            // The panel belongs to the persistent controller and may still hold listeners from an
            // earlier trial, which would fire as well.
            panel->onReward.removeAllListeners();
            panel->onReward.addListener([next, self] { grantTrialsUpTo(next, self); });
            panel->onDoubleReward.removeAllListeners();
            // After trial 3 the single reward opens up to 4 and the double up to 5, capped at the
            // trial count.
            panel->onDoubleReward.addListener([next, self] { grantTrialsUpTo(next + 1, self); });
        }
    }
    // Without a panel name this only reports the state to the host.
    RewardController::Instance->ChangeThePanelState(static_cast<int>(kResultState),
                                                    offer ? std::optional<std::string>(kOfferPanel) : std::nullopt);
}

void TrialRun::fail() {
    stopDriving();
    eng::log().info("Trial failed: out of time");
    eng::setActive(failPanel.get(), true);
    if (Constant::instance) Constant::instance->changeState(kResultState);
}

void TrialRun::Retry() { eng::scenes().loadScene(eng::scenes().activeScene().name); }

void TrialRun::BackToTrials() { eng::scenes().loadScene(TrialTimes::kTrialsScene); }

void TrialRun::NextTrial() {
    if (!nextTrialOpen()) return;
    const int next = trialNumber + 1;
    eng::prefs().setInt(PrefKeys::Current_Level, next);
    eng::scenes().loadScene(std::to_string(next));
}

void TrialRun::WatchForTime() {
    if (!Constant::instance) {
        eng::log().error("TrialRun: no host bridge to ask for the video");
        return;
    }
    const eng::Ref<TrialRun> self(this);
    Constant::instance->openVideo([self] {
        // A video that ends after the run is over adds nothing. The limit grows while elapsed
        // stays, so extra time does not improve a saved result.
        if (TrialRun* t = self.get(); t && t->running) {
            t->timeLimit += t->extraSeconds;
            eng::log().info("Trial: " + std::to_string(static_cast<int>(t->extraSeconds)) + " more seconds");
        }
    });
}

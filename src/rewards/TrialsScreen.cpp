/*
 * Fills the best-time labels once at start from the stored preferences, then polls the stored
 * unlock level every frame. Once that level reaches the trial count, it is remembered, which ends
 * the announcing.
 */
#include "rewards/TrialsScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "rewards/TrialTimes.h"
#include "shared/EventManager.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/PrefKeys.h"

namespace {
std::string bestLine(const std::string& scene) {
    // Zero doubles as "no time yet": a missing key reads as 0 and shows dashes.
    const float best = eng::prefs().getFloat(PrefKeys::trialBestTimeKey(scene), 0);
    const std::string label = LocalizationManager::GetInstance().GetValue(LangKeys::trialsBest).value_or("Best");
    return label + " " + (best > 0 ? TrialTimes::format(best) : std::string("--:--.-"));
}
}  // namespace

void TrialsScreen::start() {
    // A trial ends frozen; its screen runs again.
    eng::time().setTimeScale(1);
    showBestTimes();
}

void TrialsScreen::showBestTimes() {
    // Labels count from 0 and scenes from 1, so bestTimes[0] shows scene "1".
    for (std::size_t i = 0; i < bestTimes.size(); ++i)
        if (eng::Text* t = bestTimes[i].get()) t->text = bestLine(std::to_string(i + 1));
    if (eng::Text* t = bonusBestTime.get()) t->text = bestLine(TrialTimes::kBonusScene);
}

void TrialsScreen::update() {
    const int unlocked = eng::prefs().getInt(PrefKeys::UnlockLevel, 1);
    // With five trials, level 4 returns here; 5 passes once, then announcedUnlocked_ stops later
    // frames.
    if (unlocked < TrialTimes::kTrialCount || announcedUnlocked_ >= TrialTimes::kTrialCount) return;
    announcedUnlocked_ = unlocked;
    if (EventManager::Instance) EventManager::Instance->TriggerEvent("ActivateObject", unlocked);
}

#pragma once
// Every key of the text resource "My/lang" that code looks up itself, defined once. Scenes
// name their keys in their LocalizationText components; the suite checks both against the
// resource.

#include <array>
#include <string>

namespace LangKeys {
// The start-up notice's label before the copyright holder's name.
inline constexpr const char* healthHolder = "health.holder";
// Host tips: a speed boost granted, free coins received.
inline constexpr const char* tipSpeed = "tip.speed";
inline constexpr const char* tipCoins = "tip.coins";

// The loading panel's line, before its animated dots.
inline constexpr const char* loadingEntering = "loading.entering";
// Why progress cannot be saved, one text per cause (SaveNotice).
inline constexpr const char* saveFull = "save.full";
inline constexpr const char* saveLocked = "save.locked";
inline constexpr const char* saveReadOnly = "save.readonly";
inline constexpr const char* saveNoStore = "save.nostore";
inline constexpr const char* saveFailed = "save.failed";

// The tip popup's question before a video opens a locked level.
inline constexpr const char* lockQuestion = "lock.question";

// The word before a trial's best time on the Trials screen.
inline constexpr const char* trialsBest = "trials.best";

// The desktop edition's own words: a reward granted without a video, the privacy page, the
// customer-service dialog's title.
inline constexpr const char* desktopRewardGranted = "desktop.reward";
inline constexpr const char* desktopPrivacyTitle = "desktop.privacy.title";
inline constexpr const char* desktopPrivacyText = "desktop.privacy.text";
inline constexpr const char* desktopServiceTitle = "desktop.service.title";

// A level's objective, by its number of stops (every level has from 3 to 8).
inline constexpr int kObjectiveFewestStops = 3, kObjectiveMostStops = 8;
inline std::string objectiveStops(int stopCount) { return "objective.stops." + std::to_string(stopCount); }

inline constexpr std::array all{healthHolder, tipSpeed,     tipCoins,    loadingEntering, saveFull,  saveLocked,
                                saveReadOnly, saveNoStore, saveFailed, lockQuestion,    trialsBest,
                                desktopRewardGranted, desktopPrivacyTitle, desktopPrivacyText, desktopServiceTitle};
}  // namespace LangKeys

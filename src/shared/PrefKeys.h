#pragma once
// Every preference key the game reads or writes, defined once. Kinds and defaults are given
// beside each; readers pass the default, writers the kind.

#include <string>

namespace PrefKeys {

// int, default 0: 0-based level of each jeep mode being played.
inline constexpr const char* CurrentLevelNumberJeep1 = "CurrentLevelNumberJeep1";
inline constexpr const char* CurrentLevelNumberJeep2 = "CurrentLevelNumberJeep2";
// int, default 1: number of open levels of each jeep mode (1 to 10).
inline constexpr const char* TotalLevelUnlockedJeep1 = "TotalLevelUnlockedJeep1";
inline constexpr const char* TotalLevelUnlockedJeep2 = "TotalLevelUnlockedJeep2";
inline constexpr int kTotalLevelUnlockedDefault = 1;
// int, written 0 on a failure and 1 on a restart; nothing reads it.
inline constexpr const char* isRestarted = "isRestarted";
// int, default 0: selected vehicle, which is the jeep mode.
inline constexpr const char* VehicleModeSelected = "VehicleModeSelected";
// int, default 0: 1 once the sword mini-game is unlocked.
inline constexpr const char* unlockR57 = "unlockR57";
// int, default 0: 1 once the bonus vehicle is unlocked.
inline constexpr const char* unlockcar = "unlockcar";
// int, default 1: highest open numbered level.
inline constexpr const char* UnlockLevel = "UnlockLevel";
// int: last numbered level entered; nothing reads it.
inline constexpr const char* Current_Level = "Current_Level";
// int (1/0), default 1: the mini-game's tutorial flag.
inline constexpr const char* Tutorial = "Tutorial";
// string "zh" or "en": the interface language.
inline constexpr const char* lang = "lang";
// int, created as 1: sound on (1) or off (0).
inline constexpr const char* music = "music";

// int, absent until a window run ends: the desktop window's place and size (window
// coordinates, as it was when not full screen) and whether it was full screen (1/0).
inline constexpr const char* windowX = "windowX";
inline constexpr const char* windowY = "windowY";
inline constexpr const char* windowWidth = "windowWidth";
inline constexpr const char* windowHeight = "windowHeight";
inline constexpr const char* windowFullscreen = "windowFullscreen";

// float, default 0 (none yet): the best time in seconds of the time trial played in `scene`.
inline std::string trialBestTimeKey(const std::string& scene) { return "TrialBest_" + scene; }

// bool stored as int 1/0, default false: a rewarded lock opened in a given scene.
inline std::string rewardLockKey(const std::string& sceneName, const std::string& objectName) {
    return sceneName + "_" + objectName;
}

}  // namespace PrefKeys

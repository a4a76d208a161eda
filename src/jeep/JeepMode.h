#pragma once
// The constants that tell the two jeep modes apart. Each twin class of the jeep game is one
// template over one of these; everything else is shared step for step.

#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace N904 {

// Levels in each mode.
inline constexpr int kJeepLevelCount = 10;
// Where the play button of the main menu leads, before either mode.
inline constexpr const char* kVehicleSelectionScene = SceneNames::VehicleSelection;

struct JeepMode1 {
    static constexpr const char* gameplayScene = SceneNames::GameplayJeep1;
    static constexpr const char* levelSelectionScene = SceneNames::LevelSelectionJeep1;
    static constexpr const char* levelNumberKey = PrefKeys::CurrentLevelNumberJeep1;
    static constexpr const char* unlockedLevelsKey = PrefKeys::TotalLevelUnlockedJeep1;
    // Levels of the mode, numbered 0 to levelCount - 1 (buttons show 1 to levelCount).
    static constexpr int levelCount = kJeepLevelCount;
    // Mode 1 offers a skip button on its tutorial; mode 2 closes it from the last page only.
    static constexpr bool skipTutorialBindable = true;
};

struct JeepMode2 {
    static constexpr const char* gameplayScene = SceneNames::GameplayJeep2;
    static constexpr const char* levelSelectionScene = SceneNames::LevelSelectionJeep2;
    static constexpr const char* levelNumberKey = PrefKeys::CurrentLevelNumberJeep2;
    static constexpr const char* unlockedLevelsKey = PrefKeys::TotalLevelUnlockedJeep2;
    static constexpr int levelCount = kJeepLevelCount;
    static constexpr bool skipTutorialBindable = false;
};

}  // namespace N904

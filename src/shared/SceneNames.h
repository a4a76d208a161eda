#pragma once
// Every scene of the game by name: the one table of them. Code opens scenes through these
// names; `trailblade --dump-types` hands the table to the scene generators (scripts/scenes),
// which refuse a scene name that is not in it; `trailblade --check-content` checks that each
// has a scene file or a builder.

#include <array>
#include <string_view>

namespace SceneNames {

// Where every run starts: the services that live for the whole run.
inline constexpr const char* Startup = "Startup";
// The start-up notice, shown first in every run.
inline constexpr const char* Health = "health";
// The jeep game's front page, where the mini-game is left for as well.
inline constexpr const char* MainMenu = "KVRT_MainMenu";
inline constexpr const char* VehicleSelection = "KVRT_VehicleSelection";
inline constexpr const char* LevelSelectionJeep1 = "KVRT_LevelSelectionJeep1";
inline constexpr const char* LevelSelectionJeep2 = "KVRT_LevelSelectionJeep2";
inline constexpr const char* GameplayJeep1 = "KVRT_GameplayJeep1";
inline constexpr const char* GameplayJeep2 = "KVRT_GameplayJeep2";
// The sword mini-game's screens, and its course loaded on top of them.
inline constexpr const char* SwordMain = "Main";
inline constexpr const char* SwordStage = "Stage";
// The time trials' menu, its numbered trials and the bonus trial.
inline constexpr const char* Trials = "Trials";
inline constexpr std::array<const char*, 5> NumberedTrials{"1", "2", "3", "4", "5"};
inline constexpr const char* BonusTrial = "Bonus";

// How a scene is made: from its file assets/scenes/NAME.json, or by a builder in src/scenes.
enum class MadeBy { File, Code };

struct Entry {
    const char* name;
    MadeBy madeBy;
    // The scene it is loaded over, when it never stands alone.
    const char* over = nullptr;
};

inline constexpr std::array all{
    Entry{Startup, MadeBy::File},           Entry{Health, MadeBy::File},
    Entry{MainMenu, MadeBy::File},          Entry{VehicleSelection, MadeBy::File},
    Entry{LevelSelectionJeep1, MadeBy::File}, Entry{LevelSelectionJeep2, MadeBy::File},
    Entry{GameplayJeep1, MadeBy::File},     Entry{GameplayJeep2, MadeBy::File},
    Entry{SwordMain, MadeBy::File},         Entry{SwordStage, MadeBy::File, SwordMain},
    Entry{Trials, MadeBy::File},            Entry{NumberedTrials[0], MadeBy::File},
    Entry{NumberedTrials[1], MadeBy::File}, Entry{NumberedTrials[2], MadeBy::File},
    Entry{NumberedTrials[3], MadeBy::File}, Entry{NumberedTrials[4], MadeBy::File},
    Entry{BonusTrial, MadeBy::File},
};

// The scene `name` is loaded over, or null.
inline const char* loadedOver(std::string_view name) {
    for (const Entry& e : all)
        if (name == e.name) return e.over;
    return nullptr;
}

}  // namespace SceneNames

// The main menu, as the parts that leave for it name it.
inline constexpr const char* kMainMenuScene = SceneNames::MainMenu;

#pragma once
// Scenes that more than one part of the game opens.

// The main menu: the jeep game's front page, where the mini-game is left for as well.
inline constexpr const char* kMainMenuScene = "KVRT_MainMenu";

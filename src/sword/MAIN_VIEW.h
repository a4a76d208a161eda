#pragma once
// The views of the mini-game's screen; the value is the index into MainUI::views.

namespace R57 {

enum class MAIN_VIEW : int { MENU = 0, GAME = 1 };

}  // namespace R57

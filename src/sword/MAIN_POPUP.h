#pragma once
// The popups of the mini-game's screen; the value is the index into MainUI::popups. NONE names
// no popup: showing it closes them all.

namespace R57 {

enum class MAIN_POPUP : int { PAUSED = 0, RESULT = 1, TRANSFER = 2, NONE = 3 };

}  // namespace R57

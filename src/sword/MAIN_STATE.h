#pragma once
// The mini-game's flow state, kept by MainMgr.

#include <cstdint>

namespace R57 {

enum class MAIN_STATE : std::int32_t {
    NONE = 0,    // before the scene starts, and after a new game until play starts
    MENU = 1,    // menu view, no play
    GAME = 2,    // playing
    RESULT = 3,  // the last stage is finished: result popup
};

}  // namespace R57

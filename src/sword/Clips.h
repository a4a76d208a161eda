#pragma once
// The mini-game's sounds; the value is the index into SoundMgr::clips.

namespace R57 {

enum class Clips : int { BGM = 0, CLICK = 1, SWORD_HIT = 2 };

}  // namespace R57

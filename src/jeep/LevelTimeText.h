#pragma once
// How the level timer shows the time left: "MM:SS", minutes wrapped below an hour.

#include <string>

namespace N904 {

// 125.7 -> "02:05", 59.9 -> "00:59", 3725 -> "02:05" (hours dropped). A negative time shows
// "00:00": the time left never reads below zero, also after a respawn that came too late.
std::string levelTimeText(float seconds);

// The offer countdown's digit: the whole seconds left, rounded up ("5" … "1", "0" at the end).
std::string countdownDigitText(float seconds);

}  // namespace N904

#include "jeep/LevelTimeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace N904 {

std::string levelTimeText(float seconds) {
    // Not finite: no time the clock could show (a wild value set from outside).
    const double t = seconds > 0 && std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0;
    // Truncation toward zero, as the timer has always counted: 59.9 s is still 00:59. The hours
    // are dropped before the conversion, so no time is too long for it.
    const long long minutes = static_cast<long long>(std::fmod(std::trunc(t / 60.0), 60.0));
    const long long secs = static_cast<long long>(std::fmod(t, 60.0));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, secs);
    return buffer;
}

std::string countdownDigitText(float seconds) {
    if (std::isnan(seconds)) return "0";
    // Far beyond any countdown, and within what the conversion can hold.
    constexpr double kLimit = 1e15;
    return std::to_string(static_cast<long long>(std::clamp(std::ceil(static_cast<double>(seconds)), -kLimit, kLimit)));
}

}  // namespace N904

#include "jeep/LevelTimeText.h"

#include <cmath>
#include <cstdio>

namespace N904 {

std::string levelTimeText(float seconds) {
    const double t = seconds > 0 ? static_cast<double>(seconds) : 0.0;
    // Truncation toward zero, as the timer has always counted: 59.9 s is still 00:59.
    const long long minutes = static_cast<long long>(t / 60.0) % 60;
    const long long secs = static_cast<long long>(std::fmod(t, 60.0));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, secs);
    return buffer;
}

std::string countdownDigitText(float seconds) {
    return std::to_string(static_cast<long long>(std::ceil(static_cast<double>(seconds))));
}

}  // namespace N904

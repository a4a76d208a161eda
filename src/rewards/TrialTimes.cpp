/*
 * Turns a time in seconds into clock text.
 */
#include "rewards/TrialTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace TrialTimes {

std::string format(float seconds) {
    // Negatives become zero and tenths are cut, not rounded: 75.48 gives 754, shown as 01:15.4.
    const int tenths = static_cast<int>(std::floor(std::max(seconds, 0.0f) * 10.0f));
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d.%d", tenths / 600, (tenths / 10) % 60, tenths % 10);
    return out;
}

}  // namespace TrialTimes

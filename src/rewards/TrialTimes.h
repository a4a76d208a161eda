#pragma once
// The time trials' shared facts: how many numbered trials there are, where each one's best
// time is kept, and how a time reads on screen.

#include <string>

namespace TrialTimes {

// Numbered trials, scenes "1" to "5"; the bonus trial "Bonus" stands beside them.
inline constexpr int kTrialCount = 5;
inline constexpr const char* kBonusScene = "Bonus";
inline constexpr const char* kTrialsScene = "Trials";

// float, default 0 (none yet): the best time in seconds of the trial played in `scene`.
inline std::string bestTimeKey(const std::string& scene) { return "TrialBest_" + scene; }

// "MM:SS.t"
std::string format(float seconds);

}  // namespace TrialTimes

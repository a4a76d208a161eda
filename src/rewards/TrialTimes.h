#pragma once
// The time trials' shared facts: how many numbered trials there are and how a time reads on
// screen (each trial's best time is kept under PrefKeys::trialBestTimeKey).

#include <string>

namespace TrialTimes {

// Numbered trials, scenes "1" to "5"; the bonus trial "Bonus" stands beside them.
inline constexpr int kTrialCount = 5;
inline constexpr const char* kBonusScene = "Bonus";
inline constexpr const char* kTrialsScene = "Trials";

// "MM:SS.t"
std::string format(float seconds);

}  // namespace TrialTimes

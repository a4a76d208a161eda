#pragma once
// The time trials' shared facts: how many numbered trials there are and how a time reads on
// screen (each trial's best time is kept under PrefKeys::trialBestTimeKey).

#include <string>

#include "shared/SceneNames.h"

namespace TrialTimes {

// Numbered trials, scenes "1" to "5"; the bonus trial "Bonus" stands beside them.
inline constexpr int kTrialCount = static_cast<int>(SceneNames::NumberedTrials.size());
inline constexpr const char* kBonusScene = SceneNames::BonusTrial;
inline constexpr const char* kTrialsScene = SceneNames::Trials;

// "MM:SS.t"
std::string format(float seconds);

}  // namespace TrialTimes

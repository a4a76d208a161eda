#pragma once
// Which levels a completed level opens.

#include <optional>

namespace N904 {

// The unlock count to store after completing level `currentLevel` (0-based) while
// `unlockedLevels` levels are open, or none when it stays. Completing the highest open level
// opens the next one; replaying an earlier one changes nothing; the count never exceeds the levels of a mode.
std::optional<int> unlockedLevelsAfterCompleting(int currentLevel, int unlockedLevels);

}  // namespace N904

#include "jeep/LevelUnlockRule.h"

namespace N904 {

namespace {
constexpr int kLastRaisableCount = 9;  // raising 9 gives 10, the number of levels of a mode
}

std::optional<int> unlockedLevelsAfterCompleting(int currentLevel, int unlockedLevels) {
    if (unlockedLevels <= currentLevel + 1 && unlockedLevels <= kLastRaisableCount) return unlockedLevels + 1;
    return std::nullopt;
}

}  // namespace N904

#include "jeep/LevelUnlockRule.h"

#include "jeep/JeepMode.h"

namespace N904 {

namespace {
constexpr int kLastRaisableCount = kJeepLevelCount - 1;  // raised once more, it opens the last level
}

std::optional<int> unlockedLevelsAfterCompleting(int currentLevel, int unlockedLevels) {
    if (unlockedLevels <= currentLevel + 1 && unlockedLevels <= kLastRaisableCount) return unlockedLevels + 1;
    return std::nullopt;
}

}  // namespace N904

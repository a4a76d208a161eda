/*
 * Looks a Chinese line up by its text to find its key, then returns the English stored under that
 * key.
 */
#include "sword/SpokenLine.h"

#include "shared/LocalizationManager.h"

namespace R57 {

std::string SpokenLine(const std::string& line) {
    if (!LocalizationManager::exists()) return line;
    const LocalizationManager& texts = LocalizationManager::GetInstance();
    if (texts.language == LocalizationManager::chinese) return line;
    for (const auto& [key, chinese] : texts.dic1) {
        if (chinese != line) continue;
        // The first matching key decides, even when it has no English text.
        const auto english = texts.dic2.find(key);
        return english != texts.dic2.end() ? english->second : line;
    }
    return line;
}

}  // namespace R57

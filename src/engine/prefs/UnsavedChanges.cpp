/*
 * Lays unsaved changes over what the file holds: a key's own change wins, then an erase of
 * everything, then the saved store.
 */
#include "engine/prefs/UnsavedChanges.h"

#include <set>

namespace eng {

std::optional<UnsavedChanges::KeyState> UnsavedChanges::find(const std::string& key) const {
    if (auto it = changes_.find(key); it != changes_.end()) return it->second;
    // A present result holding an empty state means erased; nullopt defers to the saved store.
    if (erasedAll_) return KeyState();
    return std::nullopt;
}

std::vector<std::string> UnsavedChanges::keysOver(const std::vector<std::string>& savedKeys) const {
    std::set<std::string> keys;
    if (!erasedAll_) keys.insert(savedKeys.begin(), savedKeys.end());
    for (const auto& [key, state] : changes_) {
        if (state) keys.insert(key);
        else keys.erase(key);
    }
    return {keys.begin(), keys.end()};
}

}  // namespace eng

/*
 * Keeps preferences in an ordered map, where a write replaces the old value whatever its kind and
 * erasing an absent key does nothing.
 */
#include "engine/prefs/MemoryPrefs.h"

namespace eng {

std::optional<PrefValue> MemoryPrefs::read(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefs::write(const std::string& key, const PrefValue& value) { values_.insert_or_assign(key, value); }

void MemoryPrefs::erase(const std::string& key) { values_.erase(key); }

void MemoryPrefs::eraseAll() { values_.clear(); }

std::vector<std::string> MemoryPrefs::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    // The map iterates in key order, so no sort is needed.
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

}  // namespace eng

#pragma once
// Changes a store has taken but could not save yet. They read back as if saved, and are saved
// together, in one transaction, once saving works again.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace eng {

class UnsavedChanges {
public:
    // A key's unsaved state: a value, or absent (erased).
    using KeyState = std::optional<PrefValue>;

    bool empty() const { return !erasedAll_ && changes_.empty(); }
    // Changes waiting, counting an erase of everything as one.
    std::size_t size() const { return changes_.size() + (erasedAll_ ? 1 : 0); }

    void set(const std::string& key, PrefValue value) { changes_.insert_or_assign(key, KeyState(std::move(value))); }
    void erase(const std::string& key) { changes_.insert_or_assign(key, KeyState()); }
    void eraseAll() {
        changes_.clear();
        erasedAll_ = true;
    }
    void clear() {
        changes_.clear();
        erasedAll_ = false;
    }

    // Nothing when the saved store still has the say on key.
    std::optional<KeyState> find(const std::string& key) const;
    // The keys the store holds for this run, given those it has saved; sorted by byte order.
    std::vector<std::string> keysOver(const std::vector<std::string>& savedKeys) const;

    // Saving replays these: first the erase of everything, if any, then each key's last state.
    bool erasedAll() const { return erasedAll_; }
    const std::map<std::string, KeyState>& changes() const { return changes_; }

private:
    std::map<std::string, KeyState> changes_;
    bool erasedAll_ = false;
};

}  // namespace eng

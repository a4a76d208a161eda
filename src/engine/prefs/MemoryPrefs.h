#pragma once
// A preference store that lives only as long as the object: for tests and scenarios, and as the
// fallback when no file store can be opened. Behaves like the file store in every other way.

#include <map>

#include "engine/prefs/Prefs.h"

namespace eng {

class MemoryPrefs final : public Prefs {
public:
    MemoryPrefs() = default;
    // A stand-in for a store that could not be opened: it works, and says that nothing lasts.
    explicit MemoryPrefs(SaveStatus status) : status_(std::move(status)) {}

    std::optional<PrefValue> read(const std::string& key) const override;
    void write(const std::string& key, const PrefValue& value) override;
    void erase(const std::string& key) override;
    void eraseAll() override;
    // Sorted by byte order, as the file store sorts them.
    std::vector<std::string> keys() const override;
    SaveStatus saveStatus() const override { return status_; }
    SaveFault saveFault() const override { return status_.fault; }

private:
    SaveStatus status_;
    std::map<std::string, PrefValue> values_;
};

}  // namespace eng

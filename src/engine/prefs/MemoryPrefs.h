#pragma once
// A preference store that lives only as long as the object: for tests and scenarios, and as the
// fallback when no file store can be opened. Behaves like the file store in every other way.

#include <map>

#include "engine/prefs/Prefs.h"

namespace eng {

class MemoryPrefs final : public Prefs {
public:
    std::optional<PrefValue> read(const std::string& key) const override;
    void write(const std::string& key, const PrefValue& value) override;
    void erase(const std::string& key) override;
    void eraseAll() override;
    // Sorted by byte order, as the file store sorts them.
    std::vector<std::string> keys() const override;

private:
    std::map<std::string, PrefValue> values_;
};

}  // namespace eng

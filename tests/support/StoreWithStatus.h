#pragma once
// A working in-memory store whose save status the test decides: a full disk, a locked or
// read-only file, without the machinery that makes one.

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"

class StoreWithStatus final : public eng::Prefs {
public:
    std::optional<eng::PrefValue> read(const std::string& key) const override { return memory.read(key); }
    void write(const std::string& key, const eng::PrefValue& value) override { memory.write(key, value); }
    void erase(const std::string& key) override { memory.erase(key); }
    void eraseAll() override { memory.eraseAll(); }
    std::vector<std::string> keys() const override { return memory.keys(); }
    eng::SaveStatus saveStatus() const override { return status; }

    eng::MemoryPrefs memory;
    eng::SaveStatus status;
};

#pragma once
// The preference store: int, float and string values by key.
//
// A key holds one kind at a time; reading it as another kind reads it as absent (the default
// comes back). Every set is durable when it returns (for the file store: committed to disk),
// unless saveStatus() says otherwise: a change that could not be saved still reads back for
// the rest of the run, and the store tries again to save it.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using PrefValue = std::variant<int, float, std::string>;

// Why changes are not reaching lasting storage.
enum class SaveFault {
    None,
    DiskFull,    // the disk, or the store's size limit, has no room
    Locked,      // another program holds the store past the wait
    ReadOnly,    // the file or its folder cannot be written
    NoStore,     // no store file could be opened; the game plays on memory
    Failed,      // any other error of the storage
};

const char* toString(SaveFault fault);

struct SaveStatus {
    SaveFault fault = SaveFault::None;
    // One line for the log and for bug reports: the storage's own words, with the file.
    std::string reason;
};

class Prefs {
public:
    virtual ~Prefs() = default;

    virtual std::optional<PrefValue> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, const PrefValue& value) = 0;
    virtual void erase(const std::string& key) = 0;
    virtual void eraseAll() = 0;
    virtual std::vector<std::string> keys() const = 0;
    // None while every change returned so far is saved.
    virtual SaveStatus saveStatus() const { return {}; }
    // saveStatus().fault, for a caller that asks every frame: without the reason's copy.
    virtual SaveFault saveFault() const { return saveStatus().fault; }

    bool hasKey(const std::string& key) const { return read(key).has_value(); }
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    std::optional<int> findInt(const std::string& key) const;
    std::optional<float> findFloat(const std::string& key) const;
    std::optional<std::string> findString(const std::string& key) const;
    void setInt(const std::string& key, int v) { write(key, PrefValue{v}); }
    void setFloat(const std::string& key, float v) { write(key, PrefValue{v}); }
    void setString(const std::string& key, const std::string& v) { write(key, PrefValue{v}); }
    void deleteKey(const std::string& key) { erase(key); }
    void deleteAll() { eraseAll(); }
};

}  // namespace eng

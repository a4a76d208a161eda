#pragma once
// The preference store: int, float and string values by key.
//
// A key holds one kind at a time; reading it as another kind reads it as absent (the default
// comes back). Every set is durable when it returns (for the file store: committed to disk).

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using PrefValue = std::variant<int, float, std::string>;

class Prefs {
public:
    virtual ~Prefs() = default;

    virtual std::optional<PrefValue> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, const PrefValue& value) = 0;
    virtual void erase(const std::string& key) = 0;
    virtual void eraseAll() = 0;
    virtual std::vector<std::string> keys() const = 0;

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

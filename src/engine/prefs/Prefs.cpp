/*
 * Typed lookups built on the virtual read: each get calls the matching find and returns the
 * caller's fallback when that comes back empty.
 */
#include "engine/prefs/Prefs.h"

namespace eng {

namespace {

// Kinds are not converted: an int 3 asked for as a float gives nullopt, just like a missing key.
// The value is a local copy, so its string can be moved out.
template <typename T>
std::optional<T> findAs(const Prefs& prefs, const std::string& key) {
    std::optional<PrefValue> value = prefs.read(key);
    if (!value) return std::nullopt;
    if (T* held = std::get_if<T>(&*value)) return std::move(*held);
    return std::nullopt;
}

}  // namespace

const char* toString(SaveFault fault) {
    switch (fault) {
        case SaveFault::None: return "saved";
        case SaveFault::DiskFull: return "the disk is full";
        case SaveFault::Locked: return "another program holds the store";
        case SaveFault::ReadOnly: return "the store is read-only";
        case SaveFault::NoStore: return "no store could be opened";
        case SaveFault::Failed: return "the store failed";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "the store failed";
}

std::optional<int> Prefs::findInt(const std::string& key) const { return findAs<int>(*this, key); }

std::optional<float> Prefs::findFloat(const std::string& key) const { return findAs<float>(*this, key); }

std::optional<std::string> Prefs::findString(const std::string& key) const {
    return findAs<std::string>(*this, key);
}

int Prefs::getInt(const std::string& key, int fallback) const { return findInt(key).value_or(fallback); }

float Prefs::getFloat(const std::string& key, float fallback) const {
    return findFloat(key).value_or(fallback);
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    std::optional<std::string> value = findString(key);
    // The fallback is copied only when no string was found.
    return value ? std::move(*value) : fallback;
}

}  // namespace eng

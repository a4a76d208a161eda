/*
 * Tries the file store first, wrapped to last on this platform, and turns to a memory store with a
 * NoStore status when open returns null.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/LastingStore.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"

namespace eng {

std::unique_ptr<Prefs> openPlayerPrefs(const std::string& path, Log& log) {
    if (auto store = SqlitePrefs::open(path, log)) return lastingStore(std::move(store));
    return std::make_unique<MemoryPrefs>(
        SaveStatus{SaveFault::NoStore, "Preferences: no store could be opened at " + path + "; playing on memory"});
}

}  // namespace eng

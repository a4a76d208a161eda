#pragma once
// The player's preferences in a SQLite file.
//
// Each set, erase and eraseAll is its own transaction, committed and synced before it returns,
// so a process killed at any moment loses nothing that had returned.
//
// A change that cannot be saved (full disk, a lock held by another program past the wait, a
// read-only file) is never dropped: it reads back for the rest of the run, is saved with the
// next change and when the store closes, and saveStatus() names the cause until it is saved.
// The log gets one error line per cause, not one per change. Nothing is thrown; a read that
// fails reads as absent. Values read are kept in memory: a key is read from the file once.
//
// The path is always a file name, whatever the database library would make of it otherwise.
// Only this game's store is ever replaced: a store of this game that is damaged is moved aside,
// never deleted, and an empty store takes its place. Anything else at the path (a store of a
// newer version of the game, another program's database, a file that is not a database) is
// refused and left as it is.
//
// One object may be used from several threads; each call takes the store's lock.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace eng {

struct SqlitePrefsOptions {
    // How long a change waits for another program to let go of the file before it counts as
    // unsaved. Retries while the file stays held do not wait again; the last one, at close, does.
    int busyTimeoutMs = 5000;
    // The most the file may grow to, rounded down to whole pages; 0 leaves it to the disk.
    std::uint64_t maxBytes = 0;
};

class SqlitePrefs final : public Prefs {
public:
    // Creates the parent directories as needed. Null when no store can be had at path (the
    // reason is logged as one error line); the caller then carries on with a MemoryPrefs. The
    // log must outlive the store.
    static std::unique_ptr<SqlitePrefs> open(const std::string& path, Log& log, const SqlitePrefsOptions& options = {});

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<PrefValue> read(const std::string& key) const override;
    void write(const std::string& key, const PrefValue& value) override;
    void erase(const std::string& key) override;
    void eraseAll() override;
    // Sorted by byte order.
    std::vector<std::string> keys() const override;
    SaveStatus saveStatus() const override;
    SaveFault saveFault() const override;

    // The absolute path of the file.
    const std::string& path() const;

private:
    struct Impl;
    explicit SqlitePrefs(std::unique_ptr<Impl> impl);
    std::optional<PrefValue> readFile(const std::string& key) const;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

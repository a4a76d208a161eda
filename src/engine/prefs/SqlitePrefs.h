#pragma once
// The player's preferences in a SQLite file.
//
// Each set, erase and eraseAll is its own transaction, committed and synced before it returns,
// so a process killed at any moment loses nothing that had returned. A file at the path that is
// not a store (not SQLite, damaged, or another program's database) is moved aside, never
// deleted, and an empty store takes its place. Run-time failures are logged and never thrown:
// a write that fails leaves the key as it was, a read that fails reads as absent.
//
// One object may be used from several threads; each call takes the store's lock.

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace eng {

class SqlitePrefs final : public Prefs {
public:
    // Creates the parent directories as needed. Null only when no store can be had at path at
    // all (the reason is logged); the caller then carries on with a MemoryPrefs. The log must
    // outlive the store.
    static std::unique_ptr<SqlitePrefs> open(const std::string& path, Log& log);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<PrefValue> read(const std::string& key) const override;
    void write(const std::string& key, const PrefValue& value) override;
    void erase(const std::string& key) override;
    void eraseAll() override;
    // Sorted by byte order.
    std::vector<std::string> keys() const override;

    const std::string& path() const;

private:
    struct Impl;
    explicit SqlitePrefs(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

#pragma once
// The store's inside, shared by its opening, its saving and its reads.

#include <sqlite3.h>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/prefs/SqliteCalls.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/prefs/UnsavedChanges.h"

namespace eng {

struct SqlitePrefs::Impl {
    // Store: usable. Damaged: this game's store, unreadable; may be moved aside. Refused: not
    // this game's store, or a newer one; left alone. Failed: no store could be had.
    enum class Verdict { Store, Damaged, Refused, Failed };

    struct Attempt {
        Verdict verdict = Verdict::Failed;
        std::string reason;
        std::unique_ptr<Impl> impl;
    };

    Impl(std::string path_, Log& log_, const SqlitePrefsOptions& options_)
        : path(std::move(path_)), log(log_), options(options_) {}

    ~Impl() {
        if (!unsaved.empty() && !flush(true))
            log.error("Preferences in " + path + ": " + std::to_string(unsaved.size()) +
                      " changes could not be saved before closing (" + toString(status.fault) + ")");
        for (sqlite3_stmt* stmt : {selectOne, upsert, deleteOne, deleteEvery, selectKeys}) sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    static Attempt attach(const std::string& path, Log& log, const SqlitePrefsOptions& options);
    static Attempt conclude(std::unique_ptr<Impl>& impl, Verdict verdict, std::string reason);
    bool prepare(const char* sql, sqlite3_stmt** out, std::string& reason);
    void upgrade(int fromVersion);

    void logFailure(const std::string& what, int rc) const {
        log.error("Preferences in " + path + ": " + what + ": " + sqlitestore::describe(db, rc));
    }

    // One change, as its own transaction. SQLITE_DONE when saved.
    int apply(const std::string& key, const UnsavedChanges::KeyState& state);
    int applyEraseAll();
    // Saves every unsaved change in one transaction.
    bool flush(bool closing, const std::string& change = "changes");
    // Saves one change, or keeps it unsaved with the reason.
    void save(const std::string& what, const std::function<void(UnsavedChanges&)>& change,
              const std::function<int()>& direct);
    void noteFailure(int rc, const std::string& change);
    void noteSaved();

    std::string path;
    Log& log;
    SqlitePrefsOptions options;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectOne = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* deleteOne = nullptr;
    sqlite3_stmt* deleteEvery = nullptr;
    sqlite3_stmt* selectKeys = nullptr;
    UnsavedChanges unsaved;
    // What reads found, absent keys included: this store is the file's only writer while it
    // is open, so a value is read from the file once and then kept in step by every change.
    std::map<std::string, std::optional<PrefValue>, std::less<>> known;
    bool readFailed = false;  // the last read of the file failed
    SaveStatus status;
    mutable std::mutex mutex;
};

}  // namespace eng

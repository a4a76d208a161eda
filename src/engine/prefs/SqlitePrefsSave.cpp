// Saving: each change in its own transaction; a change the file refuses is kept unsaved with
// the reason, and saved with the next change in one transaction.
#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/prefs/SqliteCalls.h"
#include "engine/prefs/SqlitePrefsImpl.h"
#include "engine/prefs/SqliteStoreSchema.h"

namespace eng {

using namespace sqlitestore;

// A state with a value runs the upsert and an empty one the delete. Deleting a key that has no row
// still ends in SQLITE_DONE, so it counts as saved.
int SqlitePrefs::Impl::apply(const std::string& key, const UnsavedChanges::KeyState& state) {
    sqlite3_stmt* stmt = state ? upsert : deleteOne;
    ResetOnExit reset(stmt);
    int rc = bindText(stmt, 1, key);
    if (rc == SQLITE_OK && state) {
        rc = std::visit(
            [stmt](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) {
                    // The kind constants live as long as the program, so SQLITE_STATIC can spare
                    // SQLite a copy.
                    sqlite3_bind_text(stmt, 2, kKindInt, -1, SQLITE_STATIC);
                    return sqlite3_bind_int(stmt, 3, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    sqlite3_bind_text(stmt, 2, kKindFloat, -1, SQLITE_STATIC);
                    return std::isnan(v) ? sqlite3_bind_null(stmt, 3) : sqlite3_bind_double(stmt, 3, v);
                } else {
                    sqlite3_bind_text(stmt, 2, kKindString, -1, SQLITE_STATIC);
                    return bindText(stmt, 3, v);
                }
            },
            *state);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    return rc;
}

int SqlitePrefs::Impl::applyEraseAll() {
    ResetOnExit reset(deleteEvery);
    return sqlite3_step(deleteEvery);
}

void SqlitePrefs::Impl::noteFailure(int rc, const std::string& change) {
    const SaveFault fault = faultOf(db, rc);
    const std::string reason = "Preferences in " + path + ": " + change + " not saved: " + toString(fault) + " (" +
                               describe(db, rc) + ")";
    // One line per cause: the changes after it fail the same way and would only repeat it.
    if (fault != status.fault)
        log.error(reason + "; they are kept for this run and saved at the next change or at quit");
    // Replaced on every failure, even one not logged, so the status names the latest change.
    status = {fault, reason};
}

void SqlitePrefs::Impl::noteSaved() {
    if (status.fault == SaveFault::None) return;
    log.info("Preferences in " + path + ": saving works again; every change is saved");
    status = {};
}

bool SqlitePrefs::Impl::flush(bool closing, const std::string& change) {
    // While another program holds the file, each retry would wait the whole timeout again and
    // freeze the game; only the last chance, at close, waits.
    const bool wait = closing || status.fault != SaveFault::Locked;
    sqlite3_busy_timeout(db, wait ? options.busyTimeoutMs : 0);
    // Taking the write lock up front makes a file held by another program fail here, before any
    // change is applied.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const auto done = [](int step) { return step == SQLITE_DONE ? SQLITE_OK : step; };
    // The erase has to run before the keys: after eraseAll and then a set of one key, the file
    // must end with that one row.
    if (rc == SQLITE_OK && unsaved.erasedAll()) rc = done(applyEraseAll());
    for (const auto& [key, state] : unsaved.changes()) {
        if (rc != SQLITE_OK) break;
        rc = done(apply(key, state));
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    if (rc == SQLITE_OK) {
        // Forgotten only once COMMIT has succeeded; a failed flush keeps every change for the next
        // try.
        unsaved.clear();
        noteSaved();
        return true;
    }
    // Noted before the rollback, while the connection still holds this failure's error text.
    noteFailure(rc, change);
    // A failed BEGIN opens no transaction, and SQLite ends one by itself on some errors;
    // autocommit is then on and there is nothing to roll back.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void SqlitePrefs::Impl::save(const std::string& what, const std::function<void(UnsavedChanges&)>& change,
                             const std::function<int()>& direct) {
    // The direct path is only for when nothing waits. Otherwise the change joins the waiting ones,
    // replacing an older state of the same key, so a later flush cannot put an old value over a
    // newer one.
    if (unsaved.empty()) {
        const int rc = direct();
        if (rc == SQLITE_DONE) {
            noteSaved();
            return;
        }
        change(unsaved);
        noteFailure(rc, what);
        return;
    }
    change(unsaved);
    flush(false, what + " and " + std::to_string(unsaved.size() - 1) + " earlier changes");
}

}  // namespace eng

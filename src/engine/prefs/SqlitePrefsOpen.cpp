// Opening a store: deciding whether a file is this game's store, making or upgrading it, and
// moving a damaged one aside.
#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/prefs/SqliteCalls.h"
#include "engine/prefs/SqlitePrefsImpl.h"
#include "engine/prefs/SqliteStoreFile.h"
#include "engine/prefs/SqliteStoreSchema.h"

namespace eng {

namespace fs = std::filesystem;
using namespace sqlitestore;

SqlitePrefs::Impl::Attempt SqlitePrefs::Impl::conclude(std::unique_ptr<Impl>& impl, Verdict verdict,
                                                       std::string reason) {
    Attempt attempt;
    attempt.verdict = verdict;
    attempt.reason = std::move(reason);
    if (verdict == Verdict::Store) {
        // From here on closing may checkpoint and tidy the WAL away as usual.
        sqlite3_db_config(impl->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        attempt.impl = std::move(impl);
    }
    impl.reset();
    return attempt;
}

bool SqlitePrefs::Impl::prepare(const char* sql, sqlite3_stmt** out, std::string& reason) {
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    if (rc == SQLITE_OK) return true;
    reason = describe(db, rc);
    return false;
}

// An older store keeps working as it is when it cannot be brought up to date (a read-only
// file, a full disk): its table has the same columns.
void SqlitePrefs::Impl::upgrade(int fromVersion) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, upgradeSchemaSql().c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return;
    log.warning("Preferences in " + path + ": store format " + std::to_string(fromVersion) + " kept, not updated to " +
                std::to_string(kSchemaVersion) + ": " + (message ? message : sqlite3_errstr(rc)));
    sqlite3_free(message);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Opens path and decides whether it is a store, touching nothing in a file that is not one, so
// that a file refused or moved aside keeps the bytes it had.
SqlitePrefs::Impl::Attempt SqlitePrefs::Impl::attach(const std::string& path, Log& log,
                                                     const SqlitePrefsOptions& options) {
    auto impl = std::make_unique<Impl>(path, log, options);
    const FileHeader header = readHeader(path);
    if (header.kind == FileHeader::Kind::NotADatabase)
        return conclude(impl, Verdict::Refused, "not a database");
    // A new store's marker may still wait in its write-ahead log; SQLite then reads it below.
    std::error_code ec;
    const bool markerMayBeInLog = header.applicationId == 0 && fs::exists(path + "-wal", ec);
    if (header.kind == FileHeader::Kind::Database && header.applicationId != kApplicationId && !markerMayBeInLog)
        return conclude(impl, Verdict::Refused,
                        "a database of another program: application id " + std::to_string(header.applicationId));
    if (header.kind == FileHeader::Kind::Database && header.userVersion > kSchemaVersion)
        return conclude(impl, Verdict::Refused,
                        "preferences of a newer version of the game: store format " +
                            std::to_string(header.userVersion) + ", this version reads up to " +
                            std::to_string(kSchemaVersion));

    const int openRc = sqlite3_open_v2(path.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openRc != SQLITE_OK) return conclude(impl, Verdict::Failed, describe(impl->db, openRc));
    sqlite3 * const db = impl->db;
    sqlite3_extended_result_codes(db, 1);
    // Another copy of the game may hold the file for a moment; waiting beats failing the write.
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    // Closing normally would checkpoint the WAL of a file that turns out not to be a store,
    // writing into it and deleting the WAL before it can be moved aside.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;

    const QueryResult appId = queryFirst(db, "PRAGMA application_id");
    if (appId.rc != SQLITE_OK)
        return conclude(impl, meansNotAStore(appId.rc) ? Verdict::Damaged : Verdict::Failed, appId.text);
    const QueryResult version = queryFirst(db, "PRAGMA user_version");
    const QueryResult objects = queryFirst(db, "SELECT count(*) FROM sqlite_master");
    for (const QueryResult* r : {&version, &objects})
        if (r->rc != SQLITE_OK)
            return conclude(impl, meansNotAStore(r->rc) ? Verdict::Damaged : Verdict::Failed, r->text);

    // The header seen above may lag behind a write-ahead log; what SQLite reads is the truth.
    const bool empty = appId.number == 0 && version.number == 0 && objects.number == 0;
    if (!empty) {
        if (appId.number != kApplicationId)
            return conclude(impl, Verdict::Refused,
                            "a database of another program: application id " + std::to_string(appId.number) +
                                ", user version " + std::to_string(version.number) + ", " +
                                std::to_string(objects.number) + " schema objects");
        if (version.number > kSchemaVersion)
            return conclude(impl, Verdict::Refused,
                            "preferences of a newer version of the game: store format " +
                                std::to_string(version.number) + ", this version reads up to " +
                                std::to_string(kSchemaVersion));
        if (version.number < 1)
            return conclude(impl, Verdict::Damaged, "store format " + std::to_string(version.number));
        const QueryResult check = queryFirst(db, "PRAGMA quick_check");
        if (check.rc != SQLITE_OK)
            return conclude(impl, meansNotAStore(check.rc) ? Verdict::Damaged : Verdict::Failed, check.text);
        if (check.text != "ok") return conclude(impl, Verdict::Damaged, "integrity check failed: " + check.text);
    }
    if (empty && readOnly) return conclude(impl, Verdict::Failed, "the file is read-only and holds no store yet");

    if (!readOnly) {
        // WAL with FULL sync makes each autocommit durable on return without rewriting the whole
        // file; rollback journaling with FULL sync is just as safe, only slower, so it is not fatal.
        const QueryResult mode = queryFirst(db, "PRAGMA journal_mode = WAL");
        if (mode.rc != SQLITE_OK || mode.text != "wal")
            log.warning("Preferences in " + path + ": write-ahead logging unavailable (" + mode.text +
                        "), using the rollback journal");
    }
    const QueryResult sync = queryFirst(db, "PRAGMA synchronous = FULL");
    if (sync.rc != SQLITE_OK) return conclude(impl, Verdict::Failed, "setting synchronous=FULL: " + sync.text);
    if (options.maxBytes > 0) {
        const std::string limit = "PRAGMA max_page_count = " +
                                  std::to_string(std::max<std::uint64_t>(1, options.maxBytes / 4096));
        queryFirst(db, limit.c_str());
    }

    if (empty) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db, createSchemaSql().c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            std::string reason = "creating the store: " + std::string(message ? message : sqlite3_errstr(rc));
            sqlite3_free(message);
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return conclude(impl, Verdict::Failed, std::move(reason));
        }
    } else if (version.number < kSchemaVersion && !readOnly) {
        impl->upgrade(static_cast<int>(version.number));
    }

    std::string reason;
    const bool prepared =
        impl->prepare("SELECT kind, value FROM prefs WHERE key = ?1", &impl->selectOne, reason) &&
        impl->prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      &impl->upsert, reason) &&
        impl->prepare("DELETE FROM prefs WHERE key = ?1", &impl->deleteOne, reason) &&
        impl->prepare("DELETE FROM prefs", &impl->deleteEvery, reason) &&
        impl->prepare("SELECT key FROM prefs ORDER BY key", &impl->selectKeys, reason);
    // The marker says store but the table is not the one this build writes.
    if (!prepared) return conclude(impl, Verdict::Damaged, "unexpected tables: " + reason);
    if (readOnly) {
        impl->status = {SaveFault::ReadOnly, "Preferences in " + path +
                                                 ": the file opens read-only; changes are kept for this run only"};
        log.error(impl->status.reason);
    }
    return conclude(impl, Verdict::Store, "");
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::string& requested, Log& log,
                                               const SqlitePrefsOptions& options) {
    // An absolute path is always a file name: ":memory:", "" and "file:..." would otherwise
    // make SQLite open something other than the file the player named.
    std::error_code ec;
    const std::string path = fs::absolute(requested, ec).lexically_normal().string();
    if (ec || requested.empty()) {
        log.error("Preferences: cannot open \"" + requested + "\": not a usable file name");
        return nullptr;
    }
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec) {
            log.error("Preferences: cannot create the folder " + parent.string() + " for " + path + ": " +
                      ec.message());
            return nullptr;
        }
    }

    Impl::Attempt first = Impl::attach(path, log, options);
    switch (first.verdict) {
        case Impl::Verdict::Store: return std::unique_ptr<SqlitePrefs>(new SqlitePrefs(std::move(first.impl)));
        case Impl::Verdict::Failed:
            log.error("Preferences: cannot open " + path + ": " + oneLine(first.reason));
            return nullptr;
        case Impl::Verdict::Refused:
            log.error("Preferences: " + path + " is not this game's preference store (" + oneLine(first.reason) +
                      "); it is left as it is and preferences will not be saved");
            return nullptr;
        case Impl::Verdict::Damaged: break;
    }

    // The whole story goes in one line, written once the outcome is known.
    const std::string what = "Preferences: " + path + " is a damaged preference store (" + oneLine(first.reason) + ")";
    std::string movedTo;
    std::string whyNot;
    if (!moveAside(path, movedTo, whyNot)) {
        log.error(what + " and could not be moved aside (" + whyNot + "); preferences will not be saved");
        return nullptr;
    }
    Impl::Attempt fresh = Impl::attach(path, log, options);
    if (fresh.verdict != Impl::Verdict::Store) {
        log.error(what + "; moved it to " + movedTo + " but could not start a new store: " + oneLine(fresh.reason));
        return nullptr;
    }
    log.error(what + "; moved it to " + movedTo + " and started an empty store");
    return std::unique_ptr<SqlitePrefs>(new SqlitePrefs(std::move(fresh.impl)));
}

}  // namespace eng

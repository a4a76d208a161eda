#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>

#include "engine/prefs/UnsavedChanges.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// Written into the file header so that a SQLite file made by anything else is told apart from
// a store even when it happens to have a table of the same name.
constexpr int kApplicationId = 0x54625066;  // "TbPf"
// Bump when the table changes shape. A store of a later version is never read nor replaced;
// an earlier one is brought up to this one when it opens.
//   1: kind checked with IN (...), which SQLite evaluates through a temporary table per row
//   2: the same check as comparisons, as cheap as no check
constexpr int kSchemaVersion = 2;

constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

// The value column has no declared type, so no affinity: each value keeps the storage class it
// was bound with (INTEGER, REAL or TEXT) and a string that looks like a number stays a string.
// NULL is only ever a float NaN, which SQLite cannot hold as a REAL.
std::string tableSql(const char* name) {
    return std::string("CREATE TABLE ") + name +
           " ("
           "  key TEXT PRIMARY KEY NOT NULL,"
           "  kind TEXT NOT NULL CHECK (kind = 'int' OR kind = 'float' OR kind = 'string'),"
           "  value"
           ");";
}

std::string markSql() {
    return "PRAGMA application_id = " + std::to_string(kApplicationId) +
           ";"
           "PRAGMA user_version = " +
           std::to_string(kSchemaVersion) + ";";
}

std::string createSchemaSql() { return "BEGIN IMMEDIATE;" + tableSql("prefs") + markSql() + "COMMIT;"; }

std::string upgradeSchemaSql() {
    return "BEGIN IMMEDIATE;" + tableSql("prefs_next") +
           "INSERT INTO prefs_next (key, kind, value) SELECT key, kind, value FROM prefs;"
           "DROP TABLE prefs;"
           "ALTER TABLE prefs_next RENAME TO prefs;" +
           markSql() + "COMMIT;";
}

// What the first 100 bytes of a file say it is, read before SQLite may touch the file (a hot
// journal of another program's database would be rolled back just by reading it).
struct FileHeader {
    enum class Kind { Absent, Empty, NotADatabase, Database } kind = Kind::Absent;
    std::uint32_t applicationId = 0;
    std::uint32_t userVersion = 0;
};

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

FileHeader readHeader(const std::string& path) {
    FileHeader header;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return header;
    std::ifstream in(path, std::ios::binary);
    unsigned char bytes[100] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    const std::streamsize got = in.gcount();
    if (got == 0) {
        header.kind = FileHeader::Kind::Empty;
        return header;
    }
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
    if (got < static_cast<std::streamsize>(sizeof bytes) || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
        header.kind = FileHeader::Kind::NotADatabase;
        return header;
    }
    header.kind = FileHeader::Kind::Database;
    header.userVersion = bigEndian32(bytes + 60);
    header.applicationId = bigEndian32(bytes + 68);
    return header;
}

SaveFault faultOf(sqlite3* db, int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL: return SaveFault::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveFault::Locked;
        case SQLITE_READONLY: return SaveFault::ReadOnly;
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return SaveFault::ReadOnly;
        case SQLITE_IOERR: {
            const int err = db ? sqlite3_system_errno(db) : 0;
            if (err == EROFS || err == EACCES || err == EPERM) return SaveFault::ReadOnly;
            // A write refused on a file that is open for writing is, short of a failing disk,
            // a file that may grow no further: a full disk, a quota, a size limit.
            if (err == ENOSPC || err == EFBIG || err == EDQUOT || (rc == SQLITE_IOERR_WRITE && err != EIO))
                return SaveFault::DiskFull;
            return SaveFault::Failed;
        }
        default: return SaveFault::Failed;
    }
}

bool meansNotAStore(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + ", code " + std::to_string(rc);
}

// The integrity check reports one problem per line, and may report a hundred; the log wants a
// single line a player can paste into a bug report.
std::string oneLine(const std::string& text) {
    constexpr std::size_t kMaxLength = 400;
    std::string out;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += "; ";
        } else {
            out += c;
        }
        if (out.size() > kMaxLength) return out.substr(0, kMaxLength) + "...";
    }
    return out;
}

// The first column of the first row of a fixed query.
struct QueryResult {
    int rc = SQLITE_OK;
    std::int64_t number = 0;
    std::string text;
};

QueryResult queryFirst(sqlite3* db, const char* sql) {
    QueryResult result;
    sqlite3_stmt* stmt = nullptr;
    result.rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (result.rc == SQLITE_OK) {
        const int step = sqlite3_step(stmt);
        if (step == SQLITE_ROW) {
            result.number = sqlite3_column_int64(stmt, 0);
            if (const unsigned char* text = sqlite3_column_text(stmt, 0))
                result.text.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, 0));
        } else if (step != SQLITE_DONE) {
            result.rc = step;
        }
    }
    if (result.rc != SQLITE_OK) result.text = describe(db, result.rc);
    sqlite3_finalize(stmt);
    return result;
}

int bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    // Static: every statement is reset before the bound string can go away.
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Resets a reused statement however the call leaves, so no read transaction stays open and no
// bound pointer outlives its string.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~ResetOnExit() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* stmt_;
};

std::string timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

bool nameTaken(const std::string& name) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(name, ec);
    // A name that cannot even be looked at counts as taken: better another counter than a
    // rename that replaces something.
    if (ec && ec != std::errc::no_such_file_or_directory) return true;
    return fs::exists(status);
}

// Renames path, and whichever journal files SQLite keeps beside it, to a free
// <path>.corrupt-YYYYMMDD-HHMMSS[-N]. Moving the companions matters as much as the file: a WAL
// left behind would be replayed into, or deleted by, the store that replaces it.
bool moveAside(const std::string& path, std::string& movedTo, std::string& whyNot) {
    const std::string base = path + ".corrupt-" + timestampNow();
    std::string target;
    for (int counter = 0; counter < 1000 && target.empty(); ++counter) {
        std::string candidate = counter == 0 ? base : base + "-" + std::to_string(counter);
        bool free = !nameTaken(candidate);
        for (const char* suffix : kCompanionSuffixes) free = free && !nameTaken(candidate + suffix);
        if (free) target = std::move(candidate);
    }
    if (target.empty()) {
        whyNot = "no free name beside " + base;
        return false;
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        whyNot = "renaming to " + target + " failed: " + ec.message();
        return false;
    }
    movedTo = target;
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        if (!nameTaken(companion)) continue;
        fs::rename(companion, target + suffix, ec);
        if (ec) {
            whyNot = "moved the file to " + target + " but not " + companion + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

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
        log.error("Preferences in " + path + ": " + what + ": " + describe(db, rc));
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
    SaveStatus status;
    mutable std::mutex mutex;
};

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

int SqlitePrefs::Impl::apply(const std::string& key, const UnsavedChanges::KeyState& state) {
    sqlite3_stmt* stmt = state ? upsert : deleteOne;
    ResetOnExit reset(stmt);
    int rc = bindText(stmt, 1, key);
    if (rc == SQLITE_OK && state) {
        rc = std::visit(
            [stmt](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) {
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
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const auto done = [](int step) { return step == SQLITE_DONE ? SQLITE_OK : step; };
    if (rc == SQLITE_OK && unsaved.erasedAll()) rc = done(applyEraseAll());
    for (const auto& [key, state] : unsaved.changes()) {
        if (rc != SQLITE_OK) break;
        rc = done(apply(key, state));
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    if (rc == SQLITE_OK) {
        unsaved.clear();
        noteSaved();
        return true;
    }
    noteFailure(rc, change);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void SqlitePrefs::Impl::save(const std::string& what, const std::function<void(UnsavedChanges&)>& change,
                             const std::function<int()>& direct) {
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

SqlitePrefs::SqlitePrefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqlitePrefs::~SqlitePrefs() = default;

const std::string& SqlitePrefs::path() const { return impl_->path; }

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

std::optional<PrefValue> SqlitePrefs::read(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    if (auto unsaved = impl_->unsaved.find(key)) return *unsaved;
    sqlite3_stmt* stmt = impl_->selectOne;
    ResetOnExit reset(stmt);
    int rc = bindText(stmt, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        impl_->logFailure("could not read \"" + key + "\"", rc);
        return std::nullopt;
    }

    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const std::string kind = kindText ? kindText : "";
    const int type = sqlite3_column_type(stmt, 1);
    // Anything this build would not have written (a hand-edited file, a value out of range)
    // reads as absent rather than as a guess.
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_column_int64(stmt, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return PrefValue{static_cast<int>(v)};
    }
    if (kind == kKindFloat && type == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(stmt, 1);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
        return PrefValue{static_cast<float>(v)};
    }
    if (kind == kKindFloat && type == SQLITE_NULL) return PrefValue{std::numeric_limits<float>::quiet_NaN()};
    if (kind == kKindString && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        return PrefValue{std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)))};
    }
    return std::nullopt;
}

void SqlitePrefs::write(const std::string& key, const PrefValue& value) {
    std::lock_guard lock(impl_->mutex);
    const UnsavedChanges::KeyState state(value);
    impl_->save("\"" + key + "\"", [&](UnsavedChanges& u) { u.set(key, value); }, [&] { return impl_->apply(key, state); });
}

void SqlitePrefs::erase(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    impl_->save("the erase of \"" + key + "\"", [&](UnsavedChanges& u) { u.erase(key); }, [&] { return impl_->apply(key, std::nullopt); });
}

void SqlitePrefs::eraseAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->save("the erase of every key", [](UnsavedChanges& u) { u.eraseAll(); }, [&] { return impl_->applyEraseAll(); });
}

std::vector<std::string> SqlitePrefs::keys() const {
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->selectKeys;
    ResetOnExit reset(stmt);
    std::vector<std::string> out;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    if (rc != SQLITE_DONE) {
        impl_->logFailure("could not list the keys", rc);
        out.clear();
    }
    return impl_->unsaved.empty() ? out : impl_->unsaved.keysOver(out);
}

SaveStatus SqlitePrefs::saveStatus() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->status;
}

}  // namespace eng

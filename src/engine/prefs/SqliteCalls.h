#pragma once
// The store's small helpers around SQLite's calls: what a result code means to a save, a
// reason in one line, a fixed query's first value, text binding and statement resets.

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/prefs/Prefs.h"

namespace eng::sqlitestore {

inline SaveFault faultOf(sqlite3* db, int rc) {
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

inline bool meansNotAStore(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

inline std::string describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + ", code " + std::to_string(rc);
}

// The integrity check reports one problem per line, and may report a hundred; the log wants a
// single line a player can paste into a bug report.
inline std::string oneLine(const std::string& text) {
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

inline QueryResult queryFirst(sqlite3* db, const char* sql) {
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

inline int bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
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

}  // namespace eng::sqlitestore

#pragma once
// The store's table and the marks in its file header that tell a store of this game from any
// other SQLite file.

#include <string>

namespace eng::sqlitestore {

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
inline std::string tableSql(const char* name) {
    return std::string("CREATE TABLE ") + name +
           " ("
           "  key TEXT PRIMARY KEY NOT NULL,"
           "  kind TEXT NOT NULL CHECK (kind = 'int' OR kind = 'float' OR kind = 'string'),"
           "  value"
           ");";
}

inline std::string markSql() {
    return "PRAGMA application_id = " + std::to_string(kApplicationId) +
           ";"
           "PRAGMA user_version = " +
           std::to_string(kSchemaVersion) + ";";
}

inline std::string createSchemaSql() { return "BEGIN IMMEDIATE;" + tableSql("prefs") + markSql() + "COMMIT;"; }

inline std::string upgradeSchemaSql() {
    return "BEGIN IMMEDIATE;" + tableSql("prefs_next") +
           "INSERT INTO prefs_next (key, kind, value) SELECT key, kind, value FROM prefs;"
           "DROP TABLE prefs;"
           "ALTER TABLE prefs_next RENAME TO prefs;" +
           markSql() + "COMMIT;";
}

}  // namespace eng::sqlitestore

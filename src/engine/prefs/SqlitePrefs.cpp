/*
 * Preferences in an SQLite file, with two layers in memory above it: changes not yet saved, and
 * values already known. A read asks the unsaved changes, then the known values, then the file. A
 * write or erase updates the known values first, then gives save two callbacks, one to record the
 * change as unsaved and one to apply it to the file. Reads, changes, key listings and status
 * queries take the same mutex, because they share the prepared statements and the layers.
 */
#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

#include "engine/prefs/SqliteCalls.h"
#include "engine/prefs/SqlitePrefsImpl.h"
#include "engine/prefs/SqliteStoreSchema.h"

namespace eng {

using namespace sqlitestore;

SqlitePrefs::SqlitePrefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
SqlitePrefs::~SqlitePrefs() = default;

const std::string& SqlitePrefs::path() const { return impl_->path; }

std::optional<PrefValue> SqlitePrefs::read(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    // Unsaved changes win, as the file does not have them yet.
    if (auto unsaved = impl_->unsaved.find(key)) return *unsaved;
    // An entry may hold nullopt: a key known to be absent is answered without a query.
    if (auto it = impl_->known.find(key); it != impl_->known.end()) return it->second;
    std::optional<PrefValue> found = readFile(key);
    // A failed read is not remembered: the next one tries the file again.
    if (!impl_->readFailed) impl_->known.emplace(key, found);
    return found;
}

// The caller must hold the mutex. A missing key and a failed query both return nullopt; only
// readFailed tells them apart.
std::optional<PrefValue> SqlitePrefs::readFile(const std::string& key) const {
    impl_->readFailed = false;
    sqlite3_stmt* stmt = impl_->selectOne;
    ResetOnExit reset(stmt);
    int rc = bindText(stmt, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        impl_->logFailure("could not read \"" + key + "\"", rc);
        impl_->readFailed = true;
        return std::nullopt;
    }

    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const std::string kind = kindText ? kindText : "";
    const int type = sqlite3_column_type(stmt, 1);
    // Anything this build would not have written (a hand-edited file, a value out of range)
    // reads as absent rather than as a guess.
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_column_int64(stmt, 1);
        // SQLite integers have 64 bits: 3000000000 does not fit an int and reads as absent instead
        // of wrapping.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return PrefValue{static_cast<int>(v)};
    }
    if (kind == kKindFloat && type == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(stmt, 1);
        // Infinities pass, but a finite double such as 1e39 would overflow a float.
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
        return PrefValue{static_cast<float>(v)};
    }
    // SQLite turns a bound NaN into NULL, so a float row with NULL is read back as NaN.
    if (kind == kKindFloat && type == SQLITE_NULL) return PrefValue{std::numeric_limits<float>::quiet_NaN()};
    if (kind == kKindString && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // The byte count, not a terminator, sets the length, so strings with embedded zeros
        // survive.
        return PrefValue{std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)))};
    }
    return std::nullopt;
}

void SqlitePrefs::write(const std::string& key, const PrefValue& value) {
    std::lock_guard lock(impl_->mutex);
    const UnsavedChanges::KeyState state(value);
    impl_->known.insert_or_assign(key, value);
    impl_->save("\"" + key + "\"", [&](UnsavedChanges& u) { u.set(key, value); }, [&] { return impl_->apply(key, state); });
}

void SqlitePrefs::erase(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    // Absence is stored rather than the entry removed, so the next read need not go to the file.
    impl_->known.insert_or_assign(key, std::nullopt);
    impl_->save("the erase of \"" + key + "\"", [&](UnsavedChanges& u) { u.erase(key); }, [&] { return impl_->apply(key, std::nullopt); });
}

void SqlitePrefs::eraseAll() {
    std::lock_guard lock(impl_->mutex);
    // No list of absent keys is kept; later reads look each key up again.
    impl_->known.clear();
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
        // A partial list could pass for the whole one, so a failure drops it; unsaved changes are
        // still laid over the result.
        out.clear();
    }
    return impl_->unsaved.empty() ? out : impl_->unsaved.keysOver(out);
}

SaveStatus SqlitePrefs::saveStatus() const {
    std::lock_guard lock(impl_->mutex);
    // The copy is made under the lock, so another thread cannot change the reason midway.
    return impl_->status;
}

SaveFault SqlitePrefs::saveFault() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->status.fault;
}

}  // namespace eng

// What a durable preference write costs against the least SQLite can do for the same promise:
// a bare upsert of a key and an untyped value in WAL mode with synchronous=FULL, on the same
// disk, in the same run. The two are interleaved write by write so that the disk's mood
// (cache flushes, other processes) falls on both alike; `ratio` is store time over bare time.
// Run on the temporary folder's disk (where the sync dominates) and on a memory file system
// (/dev/shm, where the sync is free and only the store's own work shows).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 64;

class BenchDir {
public:
    explicit BenchDir(const fs::path& base) : path_(base / ("trailblade-prefs-bench-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The same configuration the store uses, with nothing of its own on top.
class BareUpsert {
public:
    explicit BareUpsert(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                     "CREATE TABLE IF NOT EXISTS t (key TEXT PRIMARY KEY NOT NULL, value)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db_,
                           "INSERT INTO t (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    }
    ~BareUpsert() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    bool ok() const { return upsert_ != nullptr; }
    bool write(const std::string& key, int value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        const int rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

void BM_DurableWriteAgainstBareSqlite(benchmark::State& state) {
    const bool inMemory = state.range(0) == 1;
    if (inMemory && !fs::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    BenchDir dir(inMemory ? fs::path("/dev/shm") : fs::temp_directory_path());
    eng::Log log;
    auto store = eng::SqlitePrefs::open((dir.path() / "prefs.db").string(), log);
    BareUpsert bare((dir.path() / "bare.db").string());
    if (!store || !bare.ok()) {
        state.SkipWithError("could not open the stores");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));

    Clock::duration storeTime{}, bareTime{};
    int i = 0;
    bool allSaved = true;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<std::size_t>(i % kKeys)];
        // Alternate which goes first, so neither always writes right after the other's sync.
        for (int turn = 0; turn < 2; ++turn) {
            const auto started = Clock::now();
            if ((turn == 0) == (i % 2 == 0)) {
                store->setInt(key, i);
                storeTime += Clock::now() - started;
            } else {
                allSaved = bare.write(key, i) && allSaved;
                bareTime += Clock::now() - started;
            }
        }
        ++i;
    }
    const double n = static_cast<double>(state.iterations());
    const double storeUs = std::chrono::duration<double, std::micro>(storeTime).count() / n;
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
    state.counters["store_us"] = storeUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? storeUs / bareUs : 0;
    if (!allSaved || !log.lines().empty() || store->saveStatus().fault != eng::SaveFault::None)
        state.SkipWithError("a write failed");
}
BENCHMARK(BM_DurableWriteAgainstBareSqlite)
    ->ArgName("shm")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(4000)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Checks the preference stores through one shared contract, run against memory, SQLite and a
 * persisting wrapper, and then covers what is particular to a store in a file. Fixtures own a
 * temporary folder and a log, open stores in that folder, and judge results by values read back,
 * log lines and raw file bytes. Reopening is the usual proof that something was saved, so stores
 * are closed by scope first. Faults that would harm the test process, such as kills, size limits
 * or a changed user, run in forked children that report by pipe or exit status.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PersistingPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;
using eng::Log;
using eng::LogKind;
using eng::MemoryPrefs;
using eng::PersistingPrefs;
using eng::Prefs;
using eng::PrefValue;
using eng::SqlitePrefs;

// --- helpers -------------------------------------------------------------------------------

class TempDir {
public:
    // Builds a folder name from the running test, the process id and a counter, so parallel runs
    // and several folders within one test do not collide. Outside a running test there is no test
    // info, and the name is just the prefix, process id and counter.
    TempDir() {
        static std::atomic<int> counter{0};
        std::string name = "trailblade-prefs-";
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string(info->test_suite_name()) + "-" + info->name();
        name += "-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        // Parameterised suite and test names contain '/', which would otherwise make nested
        // folders; "Stores/PrefsContract" becomes "Stores_PrefsContract". Only the last path
        // component is rewritten, before it is joined to the temporary directory.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
        path_ = fs::temp_directory_path() / name;
        // Process ids get reused, so a folder left by a run that died could carry the same name;
        // its old files would spoil tests that count directory entries.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of a destructor, which
        // would end the whole test program.
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Gives an empty string for a file that is missing or cannot be opened, so comparing with
// non-empty expected bytes also shows that the file exists.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The pointers lead into the log's own lines, so use them before clearLines() or further logging.
std::vector<const eng::LogLine*> linesOfKind(const Log& log, LogKind kind) {
    std::vector<const eng::LogLine*> out;
    for (const auto& line : log.lines())
        if (line.kind == kind) out.push_back(&line);
    return out;
}

std::string allLines(const Log& log) {
    std::string out;
    for (const auto& line : log.lines()) out += std::string("[") + eng::toString(line.kind) + "] " + line.text + "\n";
    return out;
}

std::string show(const PrefValue& v) {
    std::ostringstream out;
    if (const int* i = std::get_if<int>(&v)) out << "int " << *i;
    else if (const float* f = std::get_if<float>(&v)) out << "float " << *f << " (bits " << std::hex << std::bit_cast<std::uint32_t>(*f) << ")";
    else out << "string of " << std::get<std::string>(v).size() << " bytes";
    return out.str();
}

// Floats compare by bits: -0 must come back as -0, and a store that turned 0.1f into 0.1 and
// back must still give the identical float.
bool sameValue(const PrefValue& a, const PrefValue& b) {
    // Kind comes before value: int 2 and float 2.0f are different here, because a store must give
    // back the kind it was given.
    if (a.index() != b.index()) return false;
    // Plain == would accept 0.0f for -0.0f, whose bits are 0x00000000 and 0x80000000. It would
    // also reject a NaN that came back unchanged.
    if (const float* fa = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

struct Sample {
    std::string key;
    PrefValue value;
};

// Keys must stay unique: the round-trip test writes the whole list before reading any of it, so a
// repeated key would fail for its first value. The inner-NUL string passes its length, 6 + 1 + 5 =
// 12, because construction from the bare literal would stop at "before".
std::vector<Sample> samples() {
    return {
        {"int.zero", 0},
        {"int.minus.one", -1},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"float.zero", 0.0f},
        {"float.negative.zero", -0.0f},
        {"float.whole", 2.0f},
        {"float.tenth", 0.1f},
        {"float.third", 1.0f / 3.0f},
        {"float.max", FLT_MAX},
        {"float.lowest", -FLT_MAX},
        {"float.smallest.normal", FLT_MIN},
        {"float.smallest.subnormal", std::numeric_limits<float>::denorm_min()},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"float.minus.infinity", -std::numeric_limits<float>::infinity()},
        {"string.empty", std::string()},
        {"string.quotes", std::string(R"(it's "quoted" \ %s ?1 :name)")},
        {"string.sql", std::string("'); DROP TABLE prefs; --")},
        {"string.looks.numeric", std::string("42")},
        {"string.chinese", std::string("玩家名字：小明，第三关")},
        {"string.emoji", std::string("🗡️ trail ✨")},
        {"string.newlines", std::string("one\ntwo\r\nthree\t")},
        {"string.inner.nul", std::string("before\0after", 12)},
        {"string.long", std::string(300000, 'x') + "end"},
        {"", std::string("the empty key")},
        {"键 with 'quote' and \"double\"", 7},
    };
}

// --- the behaviour every store shares ---------------------------------------------------------

struct StoreFactory {
    // Also serves as the suffix of the generated test name, where GoogleTest accepts only letters,
    // digits and underscores.
    const char* name;
    // Null means the store could not be made. The fixture's SetUp stops the test on that and
    // prints the log.
    std::function<std::unique_ptr<Prefs>(const fs::path& dir, Log& log)> make;
};

// GoogleTest finds this operator when it prints a parameter; without it, failures would show the
// struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const StoreFactory& f) { return out << f.name; }

class PrefsContract : public ::testing::TestWithParam<StoreFactory> {
protected:
    // A fatal failure here keeps the test body from running, so store() is not used on a null
    // pointer.
    void SetUp() override {
        store_ = GetParam().make(dir_.path(), log_);
        ASSERT_NE(store_, nullptr) << allLines(log_);
    }
    // A store that complains while doing ordinary work has a fault even if the values look right.
    void TearDown() override { EXPECT_TRUE(log_.lines().empty()) << allLines(log_); }

    Prefs& store() { return *store_; }

    // Members are destroyed in reverse order, and that order matters: the store closes first,
    // while the log it was given still exists, and the folder is removed last, once its files are
    // closed.
    TempDir dir_;
    Log log_;
    std::unique_ptr<Prefs> store_;
};

TEST_P(PrefsContract, EveryKindRoundTripsExactly) {
    const auto all = samples();
    // Everything is written before anything is read, so a key that overwrites or is confused with
    // another, such as the empty key, is caught.
    for (const auto& s : all) store().write(s.key, s.value);
    for (const auto& s : all) {
        SCOPED_TRACE("key \"" + s.key + "\"");
        const auto back = store().read(s.key);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(sameValue(*back, s.value)) << "wrote " << show(s.value) << ", read " << show(*back);
    }
    std::set<std::string> expected;
    for (const auto& s : all) expected.insert(s.key);
    const auto keys = store().keys();
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
    // The set comparison alone would hide a key listed twice; the count exposes it.
    EXPECT_EQ(keys.size(), expected.size());
}

// NaN is kept out of samples() because a bit-for-bit comparison would demand the same payload,
// which is not required here. SQLite turns a NaN bound as a double into NULL, so this catches a
// store that then reports the key as absent or as another kind.
TEST_P(PrefsContract, NanStaysAFloat) {
    store().setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    const auto back = store().findFloat("nan");
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(std::isnan(*back));
    EXPECT_TRUE(store().hasKey("nan"));
}

TEST_P(PrefsContract, EachKindReadsOnlyAsItself) {
    store().setInt("i", 5);
    store().setFloat("f", 2.5f);
    store().setString("s", "text");
    // The fallbacks -9, -9.5f and "fallback" differ from the stored values, so a getter that
    // converted between kinds, for instance reading 2.5f as int 2, could not pass for one that
    // fell back.
    const struct {
        const char* key;
        bool isInt, isFloat, isString;
    } cases[] = {{"i", true, false, false}, {"f", false, true, false}, {"s", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store().findInt(c.key).has_value(), c.isInt);
        EXPECT_EQ(store().findFloat(c.key).has_value(), c.isFloat);
        EXPECT_EQ(store().findString(c.key).has_value(), c.isString);
        EXPECT_EQ(store().getInt(c.key, -9), c.isInt ? 5 : -9);
        EXPECT_EQ(store().getFloat(c.key, -9.5f), c.isFloat ? 2.5f : -9.5f);
        EXPECT_EQ(store().getString(c.key, "fallback"), c.isString ? "text" : "fallback");
        EXPECT_TRUE(store().hasKey(c.key));
    }
}

TEST_P(PrefsContract, MissingKeysGiveTheFallback) {
    store().setInt("present", 1);
    EXPECT_FALSE(store().hasKey("absent"));
    EXPECT_FALSE(store().read("absent").has_value());
    // Without a fallback argument, a missing key reads as 0, 0.0f or an empty string; find and
    // read are the calls that tell absence from such a value.
    EXPECT_EQ(store().getInt("absent"), 0);
    EXPECT_EQ(store().getInt("absent", 17), 17);
    EXPECT_EQ(store().getFloat("absent"), 0.0f);
    EXPECT_EQ(store().getFloat("absent", 0.75f), 0.75f);
    EXPECT_EQ(store().getString("absent"), "");
    EXPECT_EQ(store().getString("absent", "name"), "name");
    EXPECT_FALSE(store().findInt("absent"));
    EXPECT_FALSE(store().findFloat("absent"));
    EXPECT_FALSE(store().findString("absent"));
    // Keys are exact: no prefix, case or trailing-space matching.
    for (const char* near : {"Present", "presen", "present ", " present"}) EXPECT_FALSE(store().hasKey(near)) << near;
}

TEST_P(PrefsContract, OverwriteReplacesValueAndKind) {
    store().setInt("k", 1);
    store().setInt("k", 2);
    EXPECT_EQ(store().getInt("k"), 2);
    store().setString("k", "two");
    EXPECT_FALSE(store().findInt("k"));
    EXPECT_EQ(store().findString("k"), "two");
    store().setFloat("k", 2.25f);
    EXPECT_FALSE(store().findString("k"));
    EXPECT_EQ(store().findFloat("k"), 2.25f);
    // Three kinds were written under one key, yet one entry must remain; a store that kept a
    // separate table or map for each kind would list it more than once.
    EXPECT_EQ(store().keys(), std::vector<std::string>{"k"});
}

TEST_P(PrefsContract, EraseRemovesOneKeyAndEraseAllEveryKey) {
    store().setInt("a", 1);
    store().setFloat("b", 2.0f);
    store().setString("c", "3");
    store().deleteKey("b");
    // Deleting a key that was not set is an ordinary no-op; TearDown fails the test if the store
    // logs anything about it.
    store().deleteKey("never-set");
    EXPECT_FALSE(store().hasKey("b"));
    EXPECT_EQ(store().keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(store().getInt("a"), 1);

    store().deleteAll();
    EXPECT_TRUE(store().keys().empty());
    EXPECT_FALSE(store().hasKey("a"));
    EXPECT_FALSE(store().hasKey("c"));

    // Clearing must leave the store usable, not merely empty.
    store().setInt("a", 10);
    EXPECT_EQ(store().getInt("a"), 10);
}

TEST_P(PrefsContract, KeysAreSortedByteWise) {
    // The repeated "a" must be listed once. Bytes decide the order: "10" precedes "9" because '1'
    // < '9', and 'B' (0x42) precedes '_' (0x5f) and 'a' (0x61). The UTF-8 "ä" starts with 0xc3, so
    // it sorts last only when bytes are compared as unsigned.
    for (const char* k : {"b", "a", "c", "aa", "B", "a", "ä", "_", "10", "9"}) store().setInt(k, 0);
    EXPECT_EQ(store().keys(), (std::vector<std::string>{"10", "9", "B", "_", "a", "aa", "b", "c", "ä"}));
}

// A new kind of store joins the shared tests by adding a factory here. Each test gets its own
// folder, so both file-backed stores can use the same file name.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsContract,
    ::testing::Values(StoreFactory{"Memory", [](const fs::path&, Log&) -> std::unique_ptr<Prefs> {
                                       return std::make_unique<MemoryPrefs>();
                                   }},
                      StoreFactory{"Sqlite", [](const fs::path& dir, Log& log) -> std::unique_ptr<Prefs> {
                                       return SqlitePrefs::open((dir / "prefs.db").string(), log);
                                   }},
                      StoreFactory{"PersistingSqlite", [](const fs::path& dir, Log& log) -> std::unique_ptr<Prefs> {
                                       // The wrapper takes ownership of the inner store. Its
                                       // persist callback does nothing here, because this suite
                                       // checks only that wrapping leaves the store's behaviour
                                       // unchanged.
                                       return std::make_unique<PersistingPrefs>(
                                           SqlitePrefs::open((dir / "prefs.db").string(), log), [] {});
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the file store ------------------------------------------------------------------------

class SqlitePrefsTest : public ::testing::Test {
protected:
    std::string storePath() const { return (dir_.path() / "prefs.db").string(); }

    // ASSERT macros need a function returning void, so a failed open is recorded with EXPECT and
    // the null is still returned. Callers must check for null before using the store.
    std::unique_ptr<SqlitePrefs> openStore() {
        auto store = SqlitePrefs::open(storePath(), log_);
        EXPECT_NE(store, nullptr) << allLines(log_);
        return store;
    }

    // Files in the folder named like a store moved aside (not their -wal/-shm companions).
    std::vector<fs::path> movedAside() const {
        // Accepts the store name followed by ".corrupt-", eight digits, a dash and six digits,
        // with an optional "-1" style counter. The match covers the whole name, so the same name
        // with "-wal" or "-shm" appended is not counted.
        static const std::regex pattern(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            if (std::regex_match(entry.path().filename().string(), pattern)) out.push_back(entry.path());
        return out;
    }

    TempDir dir_;
    Log log_;
};

TEST_F(SqlitePrefsTest, ReopenKeepsEveryValueAndEveryErase) {
    // None of these three folders exists yet; the open has to create them.
    const std::string nested = (dir_.path() / "not" / "there" / "yet" / "prefs.db").string();
    const auto all = samples();
    {
        auto store = SqlitePrefs::open(nested, log_);
        ASSERT_NE(store, nullptr) << allLines(log_);
        EXPECT_EQ(store->path(), nested);
        for (const auto& s : all) store->write(s.key, s.value);
        store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->setString("erased", "gone");
        store->erase("erased");
        // Changes the kind of a key that already has a row, so the reopened store must not find
        // the old int. The loop below skips this key for that reason.
        store->setString("int.zero", "replaced by a string");
    }
    {
        auto store = SqlitePrefs::open(nested, log_);
        ASSERT_NE(store, nullptr) << allLines(log_);
        for (const auto& s : all) {
            SCOPED_TRACE("key \"" + s.key + "\"");
            if (s.key == "int.zero") continue;
            const auto back = store->read(s.key);
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(sameValue(*back, s.value)) << "wrote " << show(s.value) << ", read " << show(*back);
        }
        EXPECT_FALSE(store->hasKey("erased"));
        EXPECT_FALSE(store->findInt("int.zero"));
        EXPECT_EQ(store->findString("int.zero"), "replaced by a string");
        ASSERT_TRUE(store->findFloat("nan"));
        EXPECT_TRUE(std::isnan(*store->findFloat("nan")));
        // An erase has to last as well: the third open would see the old keys again if it were
        // held only in memory.
        store->eraseAll();
    }
    {
        auto store = SqlitePrefs::open(nested, log_);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->keys().empty());
    }
    EXPECT_TRUE(log_.lines().empty()) << allLines(log_);
    EXPECT_TRUE(movedAside().empty());
}

// A child writes as fast as it can and reports each write after it returns; the parent kills it
// mid-stream. Whatever the child had been told was saved must be on disk.
class SqlitePrefsKillTest : public SqlitePrefsTest, public ::testing::WithParamInterface<int> {};

// The value follows from the index alone, so the parent can recompute what the child wrote without
// being sent it. Index 3 gives int 3, 4 gives 4.5f, and 5 gives "value 5" followed by five '#'.
// Below a million, adding 0.5 is exact in a float.
PrefValue valueFor(std::int32_t i) {
    switch (i % 3) {
        case 0: return PrefValue{i};
        case 1: return PrefValue{static_cast<float>(i) + 0.5f};
        default: return PrefValue{"value " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), '#')};
    }
}

// Leaves by _exit on every path, because this is a forked copy of the test program: a normal
// return would run the remaining tests in the child, and the fixture's destructor would delete the
// folder the parent is about to inspect.
[[noreturn]] void childWrites(const std::string& path, int reportFd) {
    Log log;
    auto store = SqlitePrefs::open(path, log);
    if (!store) _exit(2);
    for (std::int32_t i = 0; i < 1000000; ++i) {
        // The numbered key is written before "last", so finding last == i on disk implies that k0
        // to ki had been written too. The index is reported only after both calls have returned.
        store->write("k" + std::to_string(i), valueFor(i));
        store->setInt("last", i);
        if (!log.lines().empty()) _exit(3);
        // Four bytes go into a pipe in one piece, so an index is not torn by the kill. When the
        // pipe is full this blocks, which holds the child back until the parent reads.
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

TEST_P(SqlitePrefsKillTest, KilledWriterLosesNoReturnedWrite) {
    const int killAfter = GetParam();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        childWrites(storePath(), fds[1]);
    }
    // The parent must drop its own copy of the write end; while it stayed open, the read below
    // would not see the end of the stream after the child died.
    close(fds[1]);

    std::vector<std::int32_t> reported;
    // Bytes received but not yet decoded. A read may end inside a four-byte index, whose remainder
    // then comes with the next one.
    std::string pending;
    bool killed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (;;) {
        // Killing does not end the loop: indexes already in the pipe were reported before the
        // child died, so they are read to the end and count as promises to check. Several can
        // arrive in one read, so the kill may come after more than killAfter reports.
        if (!killed && static_cast<int>(reported.size()) >= killAfter) {
            kill(child, SIGKILL);
            killed = true;
        }
        if (!killed && std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            killed = true;
            ADD_FAILURE() << "the child reported only " << reported.size() << " writes in time";
        }
        pollfd pfd{fds[0], POLLIN, 0};
        // The one-second limit brings control back to the deadline check even if the child goes
        // silent. Timeouts and interrupted waits both simply try again.
        if (poll(&pfd, 1, 1000) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the child is gone and everything it wrote has been read
        pending.append(buffer, static_cast<std::size_t>(n));
        while (pending.size() >= sizeof(std::int32_t)) {
            std::int32_t i;
            // Copied out because the string's bytes need not be aligned for an int32.
            std::memcpy(&i, pending.data(), sizeof i);
            reported.push_back(i);
            pending.erase(0, sizeof i);
        }
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Any other end means the child gave up by itself: 2 for a failed open, 3 for a logged
    // complaint, 4 for a failed report. It would then not have been killed in the middle of
    // writing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child stopped by itself, status " << status;
    ASSERT_GE(static_cast<int>(reported.size()), killAfter);

    auto store = openStore();
    ASSERT_NE(store, nullptr);
    // May be one above the last report, when the kill fell between saving "last" and writing to
    // the pipe, hence GE rather than EQ. The fallback -1 makes a missing key fail the comparison.
    const std::int32_t last = store->getInt("last", -1);
    ASSERT_GE(last, reported.back()) << "an overwrite that had returned was lost";
    // Writes are sequential, so everything up to the last recorded index must be there too.
    for (std::int32_t i = 0; i <= last; ++i) {
        const auto back = store->read("k" + std::to_string(i));
        ASSERT_TRUE(back.has_value()) << "write " << i << " lost; child reported up to " << reported.back();
        ASSERT_TRUE(sameValue(*back, valueFor(i))) << "write " << i << ": " << show(*back);
    }
    EXPECT_TRUE(log_.lines().empty()) << allLines(log_);
}

// A web page copies the store's files to lasting storage when asked after a change: each copy
// must already hold that change, and reads ask for no copy.
TEST_F(SqlitePrefsTest, EachChangeIsInTheFilesWhenItsPersistIsAsked) {
    const fs::path copies = dir_.path() / "copies";
    int persisted = 0;
    std::vector<std::optional<PrefValue>> seenInCopy;
    // Runs inside the change that triggers it, while the original store is still open, and opens
    // the copy as a second store to see what the files held at that moment.
    auto copyAndRead = [&] {
        ++persisted;
        // Starting from an empty folder keeps a -wal from the previous copy from being paired with
        // the new main file.
        fs::remove_all(copies);
        fs::create_directories(copies);
        // Recent changes may exist only in the -wal, so it goes along with the main file. The -shm
        // is an index that SQLite can rebuild from the -wal, so it is not copied.
        for (const char* suffix : {"", "-wal"})
            if (fs::exists(storePath() + suffix))
                fs::copy_file(storePath() + suffix, copies / (std::string("prefs.db") + suffix));
        Log copyLog;
        auto copy = SqlitePrefs::open((copies / "prefs.db").string(), copyLog);
        ASSERT_NE(copy, nullptr) << allLines(copyLog);
        seenInCopy.push_back(copy->read("Coins"));
    };
    PersistingPrefs store(openStore(), copyAndRead);
    store.setInt("Coins", 5);
    EXPECT_EQ(store.getInt("Coins"), 5);
    EXPECT_EQ(store.keys().size(), 1u);
    store.deleteKey("Coins");
    store.setInt("Coins", 7);
    store.deleteAll();
    // There are four changes: set, delete, set, delete all. The getInt and keys calls between them
    // must not add to the count.
    ASSERT_EQ(persisted, 4);
    EXPECT_EQ(seenInCopy[0], std::optional<PrefValue>(5));
    EXPECT_EQ(seenInCopy[1], std::nullopt);
    EXPECT_EQ(seenInCopy[2], std::optional<PrefValue>(7));
    EXPECT_EQ(seenInCopy[3], std::nullopt);
}

// Each number is how many reported writes the parent waits for before it kills: one for a store
// barely begun, the larger ones for a store further into its run.
INSTANTIATE_TEST_SUITE_P(KillPoints, SqlitePrefsKillTest, ::testing::Values(1, 25, 300));

// --- files that are not a store --------------------------------------------------------------

void put16(std::string& bytes, std::size_t at, std::uint32_t v) {
    bytes[at] = static_cast<char>(v >> 8);
    bytes[at + 1] = static_cast<char>(v);
}

// Two big-endian halves: 0x12345678 becomes the bytes 12 34 56 78.
void put32(std::string& bytes, std::size_t at, std::uint32_t v) {
    put16(bytes, at, v >> 16);
    put16(bytes, at + 2, v & 0xffff);
}

// A well-formed two-page SQLite database such as another program might leave at the path: a
// single empty table `scores`, no application id. Built by hand because only the engine talks to
// SQLite.
std::string foreignDatabase() {
    // The smallest page size SQLite accepts. The schema cell below takes 74 bytes, so it fits on
    // the first page with room to spare.
    constexpr std::size_t kPage = 512;
    std::string file(2 * kPage, '\0');
    std::memcpy(file.data(), "SQLite format 3", 16);  // with its NUL
    put16(file, 16, kPage);
    file[18] = 1;  // rollback journal, like most programs' files
    file[19] = 1;
    // SQLite requires exactly 64, 32 and 32 in these three bytes and otherwise rejects the file as
    // not a database.
    file[21] = 64;
    file[22] = 32;
    file[23] = 32;
    put32(file, 24, 1);        // change counter
    // SQLite trusts this page count only while the change counter at offset 24 equals the value at
    // offset 92, which is why both are set to 1.
    put32(file, 28, 2);        // pages
    put32(file, 40, 1);        // schema cookie
    put32(file, 44, 4);        // schema format
    put32(file, 56, 1);        // UTF-8
    put32(file, 92, 1);        // page count valid for change 1
    put32(file, 96, 3040001);  // writer version

    const std::string sql = "CREATE TABLE scores(player TEXT, points INTEGER)";
    // A record stores text of n bytes under type 13 + 2n: 5 gives 23, 6 gives 25, and the 48-byte
    // statement gives 109. Numbers under 128 take one byte in SQLite's variable-length encoding,
    // so a longer statement or table name could break the single-byte casts here.
    const auto textType = [](std::size_t n) { return static_cast<char>(13 + 2 * n); };
    std::string record;
    // Counts itself and the five type bytes that follow. The values after the header must come in
    // the same order as their types.
    record += static_cast<char>(6);  // header length
    record += textType(5);           // type
    record += textType(6);           // name
    record += textType(6);           // tbl_name
    record += static_cast<char>(1);  // rootpage, one-byte integer
    record += textType(sql.size());
    record += "table";
    record += "scores";
    record += "scores";
    record += static_cast<char>(2);
    record += sql;
    std::string cell;
    cell += static_cast<char>(record.size());  // payload length
    cell += static_cast<char>(1);              // rowid
    cell += record;
    // Cells are packed against the end of the page: 72 bytes of record plus two prefix bytes make
    // 74, so this one starts at 512 - 74 = 438.
    const std::size_t cellAt = kPage - cell.size();
    // On the first page the table header starts after the 100-byte file header. Cell count, start
    // of content and the first cell pointer follow at offsets 3, 5 and 8 from there.
    file[100] = 0x0d;  // leaf table page
    put16(file, 103, 1);
    put16(file, 105, static_cast<std::uint32_t>(cellAt));
    put16(file, 108, static_cast<std::uint32_t>(cellAt));
    file.replace(cellAt, cell.size(), cell);

    file[kPage] = 0x0d;  // the table's empty root page
    // With no cells, the content area starts at the page's end, so the offset equals the page
    // size.
    put16(file, kPage + 5, kPage);
    return file;
}

// Bytes of a real store with a few keys, written and closed.
std::string realStoreBytes(const fs::path& dir) {
    // A private log keeps the donor's lines out of the fixture's log, whose errors the tests
    // count.
    Log log;
    const std::string path = (dir / "donor.db").string();
    {
        auto store = SqlitePrefs::open(path, log);
        if (!store) return {};
        // Fifty values of 200 bytes are 10000 bytes of text, more than two 4096-byte pages can
        // hold, so the file has table pages beyond the first for the damage cases to hit.
        for (int i = 0; i < 50; ++i) store->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    // Read after the store has closed, when SQLite has normally folded the -wal into the main
    // file; the donor is then deleted so that tests counting folder entries do not find it.
    std::string bytes = readBytes(path);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    return bytes;
}

struct BadFile {
    const char* name;
    // Given a real store's bytes, what to leave at the path.
    std::function<std::string(const std::string& store)> bytes;
};

std::ostream& operator<<(std::ostream& out, const BadFile& b) { return out << b.name; }

// Adds the parameter to the file-store fixture. The rows are damaged files that still count as the
// game's own, so they are moved aside rather than refused.
class SqlitePrefsBadFileTest : public SqlitePrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqlitePrefsBadFileTest, IsMovedAsideWithOneErrorAndReplacedByAnEmptyStore) {
    const std::string store = realStoreBytes(dir_.path());
    // A failed donor returns an empty string, which is caught here before the damage functions cut
    // or overwrite it.
    ASSERT_GE(store.size(), 3u * 4096u) << "the damage cases assume a store of several pages";
    const std::string original = GetParam().bytes(store);
    writeBytes(storePath(), original);

    {
        auto prefs = openStore();
        ASSERT_NE(prefs, nullptr);
        // Nothing is salvaged from the damaged file: the replacement starts with no keys, even
        // where some pages might still have been readable.
        EXPECT_TRUE(prefs->keys().empty());
        prefs->setString("fresh", "start");
        EXPECT_EQ(prefs->getString("fresh"), "start");
    }

    const auto errors = linesOfKind(log_, LogKind::Error);
    ASSERT_EQ(errors.size(), 1u) << allLines(log_);
    const auto moved = movedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(errors[0]->text.find(storePath()), std::string::npos) << errors[0]->text;
    EXPECT_NE(errors[0]->text.find(moved[0].string()), std::string::npos) << errors[0]->text;
    // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of binary bytes.
    EXPECT_TRUE(readBytes(moved[0]) == original) << "the moved file's bytes changed";

    // Empties the log so the checks below see the second open alone. The replacement must open as
    // an ordinary store, with no complaint and no second move. The pointers in errors are not used
    // after this.
    log_.clearLines();
    auto reopened = openStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getString("fresh"), "start");
    EXPECT_TRUE(log_.lines().empty()) << allLines(log_);
    EXPECT_EQ(movedAside().size(), 1u);
}

// Takes the bytes by value, so the caller's donor string stays intact.
std::string withHeaderWord(std::string bytes, std::size_t at, std::uint32_t v) {
    put32(bytes, at, v);
    return bytes;
}

// Keeps the first 4096 bytes, and with them the header that identifies the store, and overwrites
// the rest. The pattern depends on the position: index 4096 gives 0xa5 and 4097 gives 0xa4.
std::string withDamagedTablePages(const std::string& store) {
    std::string bytes = store;
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xa5 ^ i);
    return bytes;
}

// Stores of this game that cannot be read any more.
INSTANTIATE_TEST_SUITE_P(
    DamagedStores, SqlitePrefsBadFileTest,
    ::testing::Values(BadFile{"TruncatedToHalf", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
                      BadFile{"TruncatedToHeader", [](const std::string& s) { return s.substr(0, 100); }},
                      BadFile{"DamagedTablePages", withDamagedTablePages}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept apart from the damaged stores because the expected result is the opposite: a null, with
// nothing moved or created.
class SqlitePrefsForeignFileTest : public SqlitePrefsTest, public ::testing::WithParamInterface<BadFile> {};

// Whatever is not this game's store is the player's or another program's: it is refused, with
// one error that names it, and left exactly as it was, companions included.
TEST_P(SqlitePrefsForeignFileTest, IsRefusedWithOneErrorAndLeftUntouched) {
    const std::string store = realStoreBytes(dir_.path());
    const std::string original = GetParam().bytes(store);
    writeBytes(storePath(), original);
    // A "-journal" beside a database can make SQLite roll it back or delete it on open, so this
    // file shows whether the refusal touched companions as well.
    writeBytes(storePath() + "-journal", "their journal");

    EXPECT_EQ(SqlitePrefs::open(storePath(), log_), nullptr);
    const auto errors = linesOfKind(log_, LogKind::Error);
    ASSERT_EQ(errors.size(), 1u) << allLines(log_);
    EXPECT_NE(errors[0]->text.find(storePath()), std::string::npos) << errors[0]->text;
    EXPECT_NE(errors[0]->text.find("left as it is"), std::string::npos) << errors[0]->text;
    EXPECT_TRUE(readBytes(storePath()) == original) << "the file's bytes changed";
    EXPECT_EQ(readBytes(storePath() + "-journal"), "their journal");
    EXPECT_TRUE(movedAside().empty());
    // The file and its "-journal" are the two entries allowed; a -wal, a -shm or a moved copy
    // would raise the count.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_.path())) ++entries;
    EXPECT_EQ(entries, 2u) << "something was created beside the file";
}

// Offset 68 holds the application id and offset 60 the format version. Ownership outranks damage:
// broken pages under another id are refused, not moved. A version of 99 is refused too, although
// the id is the game's own. These rows must not overlap the damaged stores above.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePrefsForeignFileTest,
    ::testing::Values(
        BadFile{"Text", [](const std::string&) { return std::string("volume=7\nname=player\n"); }},
        BadFile{"ShortBinary", [](const std::string&) { return std::string("\x01\x02\x03", 3); }},
        BadFile{"GarbagePages",
                [](const std::string&) {
                    std::string bytes(8192, '\0');
                    std::uint32_t x = 12345;
                    // A fixed start value makes the noise identical on every run. The arithmetic
                    // wraps at 32 bits, and the top byte of each step is used.
                    for (char& c : bytes) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
                    return bytes;
                }},
        BadFile{"ForeignDatabase", [](const std::string&) { return foreignDatabase(); }},
        BadFile{"OtherApplicationId", [](const std::string& s) { return withHeaderWord(s, 68, 0x12345678); }},
        BadFile{"DamagedDatabaseOfAnotherProgram",
                [](const std::string& s) { return withDamagedTablePages(withHeaderWord(s, 68, 0x12345678)); }},
        BadFile{"NewerFormatVersion", [](const std::string& s) { return withHeaderWord(s, 60, 99); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, JournalFilesMoveWithTheBadFile) {
    const std::string garbage = withDamagedTablePages(realStoreBytes(dir_.path()));
    const std::string wal = "write-ahead log of some other file";
    // If these companions stayed behind, they would sit beside the fresh store under the names
    // that SQLite uses for its own files, and the moved file would have lost them.
    writeBytes(storePath(), garbage);
    writeBytes(storePath() + "-wal", wal);
    writeBytes(storePath() + "-shm", std::string(32768, '\0'));

    auto prefs = openStore();
    ASSERT_NE(prefs, nullptr);
    prefs->setInt("k", 1);
    ASSERT_EQ(linesOfKind(log_, LogKind::Error).size(), 1u) << allLines(log_);
    const auto moved = movedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readBytes(moved[0]), garbage);
    EXPECT_EQ(readBytes(moved[0].string() + "-wal"), wal);
    // Only its presence is checked, since the -shm is a working index that SQLite may rewrite
    // while it has the database open.
    EXPECT_TRUE(fs::exists(moved[0].string() + "-shm"));
    EXPECT_EQ(prefs->getInt("k"), 1);
}

// Gives local time as eight digits, a dash and six digits, the form movedAside() matches. It has
// to stay the same as the stamp the store puts in its names, or the collisions the test below
// prepares would not happen.
std::string stampAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

TEST_F(SqlitePrefsTest, MovingAsideNeverReplacesAnEarlierCopy) {
    const std::string damaged = withDamagedTablePages(realStoreBytes(dir_.path()));
    // Occupy the names for the next few seconds so the move collides whenever it happens.
    const std::time_t now = std::time(nullptr);
    // Covers this second and the next four; the move is expected to fall within them and find its
    // first-choice name taken.
    std::vector<fs::path> earlier;
    for (int s = 0; s < 5; ++s) {
        earlier.push_back(storePath() + ".corrupt-" + stampAt(now + s));
        writeBytes(earlier.back(), "earlier copy " + std::to_string(s));
    }
    writeBytes(storePath(), damaged);

    auto prefs = openStore();
    ASSERT_NE(prefs, nullptr);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(readBytes(earlier[s]), "earlier copy " + std::to_string(s));
    const auto errors = linesOfKind(log_, LogKind::Error);
    ASSERT_EQ(errors.size(), 1u) << allLines(log_);
    std::vector<fs::path> withCounter;
    // The names written above match the same pattern, so they are filtered out to leave the one
    // new file.
    for (const auto& p : movedAside())
        if (std::find(earlier.begin(), earlier.end(), p) == earlier.end()) withCounter.push_back(p);
    ASSERT_EQ(withCounter.size(), 1u);
    // The first free counter is 1, added after the stamp as "-1".
    EXPECT_EQ(withCounter[0].string().back(), '1');
    EXPECT_TRUE(readBytes(withCounter[0]) == damaged);
    EXPECT_NE(errors[0]->text.find(withCounter[0].string()), std::string::npos) << errors[0]->text;
}

// When the path cannot hold a store at all, nothing is moved and the caller is told by a null.
TEST_F(SqlitePrefsTest, UnusablePathsGiveNullAndOneErrorAndTouchNothing) {
    const struct {
        const char* name;
        std::function<fs::path(const fs::path& dir)> prepare;
        // Counted recursively: the first case leaves the folder and the file inside it, the second
        // leaves just the file that stands where a parent folder would be needed.
        std::size_t entriesAfter;
    } cases[] = {
        {"path is a folder",
         [](const fs::path& dir) {
             fs::create_directories(dir / "prefs.db");
             writeBytes(dir / "prefs.db" / "inside", "keep");
             return dir / "prefs.db";
         },
         2},
        {"parent is a file",
         [](const fs::path& dir) {
             writeBytes(dir / "parent", "keep");
             return dir / "parent" / "prefs.db";
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder and log for each case, so entries and errors from one do not count
        // towards the next.
        TempDir dir;
        Log log;
        const fs::path path = c.prepare(dir.path());
        EXPECT_EQ(SqlitePrefs::open(path.string(), log), nullptr);
        EXPECT_EQ(linesOfKind(log, LogKind::Error).size(), 1u) << allLines(log);
        EXPECT_TRUE(log.contains(path.string())) << allLines(log);
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir.path())) names.push_back(e.path().filename());
        EXPECT_EQ(names.size(), c.entriesAfter) << "something was created or moved";
    }
}

// --- saves that fail ------------------------------------------------------------------------

// Another program that holds the store's write lock until told to let go: the sqlite3 shell
// inside an open transaction.
class LockHolder {
public:
    // Forks the shell with pipes for its input and output, then waits until it answers. Any
    // failure on the way leaves locked() false instead of throwing, so users must check it before
    // relying on the lock.
    explicit LockHolder(const std::string& path) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // If the child kept this write end, the shell would not see its input end when the
            // parent closes its own, and release() would wait forever.
            close(in[1]);
            close(out[0]);
            execlp("sqlite3", "sqlite3", path.c_str(), static_cast<char*>(nullptr));
            // Reached only when the shell cannot be started. The pipe then closes, the parent
            // reads the end of the stream, and locked() stays false.
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toShell_ = in[1];
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. Statements
        // run in order, so the printed word arrives only after it has been executed.
        const std::string script = "BEGIN IMMEDIATE;\nSELECT 'locked';\n";
        if (::write(toShell_, script.data(), script.size()) != static_cast<ssize_t>(script.size())) return;
        std::string seen;
        char buffer[64];
        pollfd pfd{out[0], POLLIN, 0};
        // The word may come in pieces, hence the accumulated text. Each wait is limited to five
        // seconds, so a shell that stays silent does not hang the test.
        while (seen.find("locked") == std::string::npos && poll(&pfd, 1, 5000) > 0) {
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            seen.append(buffer, static_cast<std::size_t>(n));
        }
        close(out[0]);
        locked_ = seen.find("locked") != std::string::npos;
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool locked() const { return locked_; }
    // Ends the shell, which rolls its transaction back.
    void release() {
        // Closing its input makes the shell exit. Waiting for that exit means the lock is gone
        // when this returns. Both fields are reset, so the destructor may call it again
        // harmlessly.
        if (toShell_ >= 0) close(toShell_);
        toShell_ = -1;
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int toShell_ = -1;
    bool locked_ = false;
};

// A fault that makes a store's saves fail. Each row runs in a child process, since faults such
// as a file-size limit or another user's rights belong to a process.
struct SaveFaultCase {
    // The parent also compares this name to decide what the reopened store should hold, so
    // renaming a row means changing that condition too.
    const char* name;
    eng::SaveFault expected;
    eng::SqlitePrefsOptions options;
    // Before the store opens (the file exists and holds "before" = 1).
    std::function<bool(const std::string& path)> beforeOpen;
    // Once the store is open; returns what lifts the fault, or nothing when it lasts the run.
    std::function<std::function<void()>(const std::string& path)> afterOpen;
};

std::ostream& operator<<(std::ostream& out, const SaveFaultCase& c) { return out << c.name; }

// Some holders of a fault must stay alive while the store runs.
std::unique_ptr<LockHolder> gLockHolder;

// Root writes to read-only files; a read-only file needs a user that respects it.
bool becomeUserThatRespectsModes(const std::string& path) {
    const fs::path dir = fs::path(path).parent_path();
    // SQLite creates the -wal and -shm beside the database, so the less privileged user must be
    // able to write to the folder; otherwise the fault would be the folder's and not the file's.
    fs::permissions(dir, fs::perms::all);
    if (geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    // Ownership has to change while the process is still root. The new owner may then change the
    // file's mode, which the caller does next.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(path + suffix) && chown((path + suffix).c_str(), kNobody, kNobody) != 0) return false;
    // The group goes first, because after setuid the process has no right to change it. Neither
    // step can be undone, which is one reason the rows run in a child.
    return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

std::vector<SaveFaultCase> saveFaultCases() {
    eng::SqlitePrefsOptions quickWait;
    // Each save waits this long for the lock before it gives up; 50 ms keeps the run short while
    // still going through the wait.
    quickWait.busyTimeoutMs = 50;
    eng::SqlitePrefsOptions smallStore;
    // 16384 bytes cannot hold the 100000-byte value the test writes, so this limit is reached
    // without touching the real disk.
    smallStore.maxBytes = 16 * 1024;
    return {
        {"DiskFull", eng::SaveFault::DiskFull, {}, nullptr,
         [](const std::string& path) -> std::function<void()> {
             // Passing the size limit raises SIGXFSZ, which by default kills the process; ignored,
             // it lets the write fail with an error the store can handle.
             signal(SIGXFSZ, SIG_IGN);
             // With the limit at the larger file's present size, writes inside that size still
             // work but neither file can grow past it, so the 100000-byte value cannot be saved.
             std::uintmax_t largest = 0;
             for (const char* suffix : {"", "-wal"})
                 if (fs::exists(path + suffix)) largest = std::max(largest, fs::file_size(path + suffix));
             rlimit saved{};
             getrlimit(RLIMIT_FSIZE, &saved);
             rlimit tight = saved;
             // Only the soft limit is lowered. The hard limit stays, so the process may raise it
             // again later without special rights.
             tight.rlim_cur = largest;
             setrlimit(RLIMIT_FSIZE, &tight);
             return [saved] { setrlimit(RLIMIT_FSIZE, &saved); };
         }},
        {"SizeLimitReached", eng::SaveFault::DiskFull, smallStore, nullptr,
         [](const std::string&) -> std::function<void()> { return nullptr; }},
        {"LockHeldByAnotherProgram", eng::SaveFault::Locked, quickWait, nullptr,
         [](const std::string& path) -> std::function<void()> {
             gLockHolder = std::make_unique<LockHolder>(path);
             if (!gLockHolder->locked()) return [] {};  // the check of the fault below reports it
             return [] { gLockHolder->release(); };
         }},
        {"ReadOnlyFile", eng::SaveFault::ReadOnly, {},
         [](const std::string& path) {
             // Must come before the mode change, since root would write to the file whatever its
             // mode says.
             if (!becomeUserThatRespectsModes(path)) return false;
             fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return true;
         },
         [](const std::string&) -> std::function<void()> { return nullptr; }},
    };
}

class SqlitePrefsSaveFaultTest : public SqlitePrefsTest, public ::testing::WithParamInterface<SaveFaultCase> {};

// A change that cannot be saved is never lost for the run: it reads back, the cause is logged
// once and told by saveStatus, and it is saved as soon as saving works again.
TEST_P(SqlitePrefsSaveFaultTest, UnsavedChangesReadBackAndAreSavedWhenTheFaultLifts) {
    const SaveFaultCase c = GetParam();
    {
        auto store = openStore();
        ASSERT_NE(store, nullptr);
        store->setInt("before", 1);
    }
    fs::remove(storePath() + "-shm");
    // The store was closed above because an SQLite connection must not be carried across a fork;
    // the child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Assertions made in the child would not reach the parent's test result, so a failure is
        // printed to stderr and turned into exit status 1.
        const auto fail = [](const std::string& why) {
            std::fprintf(stderr, "child: %s\n", why.c_str());
            std::fflush(stderr);
            _exit(1);
        };
        if (c.beforeOpen && !c.beforeOpen(storePath())) fail("could not set the fault up");
        Log log;
        auto store = SqlitePrefs::open(storePath(), log, c.options);
        if (!store) fail("open failed: " + allLines(log));
        const std::function<void()> lift = c.afterOpen(storePath());
        try {
            // Three changes of different sorts: one far too big for the tight limits, one small,
            // and one erase that must hide a key still present in the file.
            store->setString("big", std::string(100000, 'b'));
            store->setInt("second", 2);
            store->erase("before");
            const eng::SaveStatus status = store->saveStatus();
            if (status.fault != c.expected)
                fail(std::string("fault is \"") + eng::toString(status.fault) + "\": " + status.reason + "\n" +
                     allLines(log));
            if (status.reason.find(storePath()) == std::string::npos) fail("the reason names no file: " + status.reason);
            // Three changes fail from the same cause, yet one error is expected, so a lasting
            // fault does not flood the log.
            if (linesOfKind(log, LogKind::Error).size() != 1) fail("not one error line:\n" + allLines(log));
            if (store->getString("big").size() != 100000 || store->getInt("second") != 2 || store->hasKey("before"))
                fail("an unsaved change does not read back");
            if (store->keys() != std::vector<std::string>{"big", "second"}) fail("keys do not show the changes");
            if (!lift) _exit(0);
            lift();
            // One more write is what prompts the store to try again. Afterwards all the kept
            // changes must be saved, not just this one.
            store->setInt("third", 3);
            if (store->saveStatus().fault != eng::SaveFault::None) fail("still unsaved: " + allLines(log));
            if (linesOfKind(log, LogKind::Error).size() != 1) fail("saving again logged an error:\n" + allLines(log));
        } catch (...) {
            // An exception that left this block would unwind into the test framework inside the
            // child and run the parent's cleanup there.
            fail("a failure was thrown");
        }
        // Skips the store's destructor on purpose: closing makes a last attempt to save, which
        // would hide a failure to save the kept changes earlier, when "third" was written.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

    // The read-only row left the file without write permission; this lets the parent open it
    // normally.
    fs::permissions(storePath(), fs::perms::owner_read | fs::perms::owner_write);
    auto store = openStore();
    ASSERT_NE(store, nullptr);
    // These are the rows whose fault was lifted. The names are wrapped in std::string because ==
    // on two char pointers would compare addresses.
    if (c.name == std::string("DiskFull") || c.name == std::string("LockHeldByAnotherProgram")) {
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"big", "second", "third"}));
        EXPECT_EQ(store->getString("big").size(), 100000u);
    } else {
        // The fault lasted the run: the store is as it was before it.
        EXPECT_EQ(store->keys(), std::vector<std::string>{"before"});
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SqlitePrefsSaveFaultTest, ::testing::ValuesIn(saveFaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The last chance comes at close: a change kept while the file was held is saved then.
TEST_F(SqlitePrefsTest, ChangesKeptUnsavedAreSavedWhenTheStoreCloses) {
    eng::SqlitePrefsOptions quickWait;
    quickWait.busyTimeoutMs = 50;
    {
        auto store = SqlitePrefs::open(storePath(), log_, quickWait);
        ASSERT_NE(store, nullptr);
        // Taken once the store is open, so that the open itself is not blocked. Declared after the
        // store, it is destroyed first, so the lock is also let go before the store closes if an
        // assertion leaves the block early.
        LockHolder holder(storePath());
        ASSERT_TRUE(holder.locked()) << "the sqlite3 shell could not take the lock";
        store->setInt("level", 4);
        EXPECT_EQ(store->saveStatus().fault, eng::SaveFault::Locked);
        EXPECT_EQ(store->getInt("level"), 4);
        // No write follows, so the store's closing at the end of the block is the only thing left
        // that can save "level".
        holder.release();
    }
    // One error from the failed write and none from the close that succeeded.
    ASSERT_EQ(linesOfKind(log_, LogKind::Error).size(), 1u) << allLines(log_);
    log_.clearLines();
    auto reopened = openStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("level"), 4);
}

// A store written by an earlier version opens, keeps its values and is brought up to date.
TEST_F(SqlitePrefsTest, StoreOfTheFirstFormatIsReadAndUpdated) {
    const std::string script =
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
        " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), value);"
        "INSERT INTO prefs VALUES ('lang', 'string', 'en'), ('music', 'int', 0), ('speed', 'float', 1.5);"
        "PRAGMA application_id = 1415729254; PRAGMA user_version = 1;";
    // The script stands in double quotes for the shell, so it must itself contain no double quote,
    // dollar sign or backtick. Output is discarded because setting journal_mode prints the
    // resulting mode.
    const std::string command = "sqlite3 '" + storePath() + "' \"" + script + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the sqlite3 shell is needed for this test";
    for (int round = 0; round < 2; ++round) {
        auto store = openStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getString("lang"), "en");
        // The first round finds the 0 the script inserted and then stores 1, which the second
        // round finds, so the expected value equals the round number. The second round also shows
        // that an already updated store opens cleanly.
        EXPECT_EQ(store->getInt("music", -1), round);
        EXPECT_EQ(store->getFloat("speed"), 1.5f);
        store->setInt("music", 1);
        EXPECT_EQ(store->getInt("music"), 1);
    }
    EXPECT_TRUE(log_.lines().empty()) << allLines(log_);
    // The format version is a big-endian number at offset 60, read from the raw file after both
    // stores have closed. The length is given because the literal starts with a NUL.
    EXPECT_EQ(readBytes(storePath()).substr(60, 4), std::string("\0\0\0\2", 4)) << "still the first format";
}

// --- where the file lives --------------------------------------------------------------------

class ScopedEnv {
public:
    // The value is copied, since a later setenv may invalidate the pointer getenv returned. An
    // unset variable stays nullopt, apart from an empty one, so the destructor can restore either
    // state. The name is kept as a pointer and must outlive the object.
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~ScopedEnv() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // No value removes the variable, while an empty string sets it to empty; the path test tries
    // both.
    void set(const std::optional<std::string>& value) {
        if (value) setenv(name_, value->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PrefsPath, FollowsXdgDataHomeOnlyWhenAbsolute) {
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Copied because getpwuid returns shared storage that a later call may overwrite, including
    // one made while the default path is worked out.
    const std::string accountHome = entry->pw_dir;
    // An absolute XDG_DATA_HOME wins, and its trailing slash must not be doubled. Relative, empty
    // and unset values fall back to HOME, and with HOME unset as well the account's own home
    // directory is used.
    const struct {
        std::optional<std::string> xdg, home;
        std::string expected;
    } cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/trailblade/prefs.db"},
        {"/data/xdg/", "/home/player", "/data/xdg/trailblade/prefs.db"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/trailblade/prefs.db"},
        {"", "/home/player", "/home/player/.local/share/trailblade/prefs.db"},
        {std::nullopt, "/home/player", "/home/player/.local/share/trailblade/prefs.db"},
        {std::nullopt, std::nullopt, accountHome + "/.local/share/trailblade/prefs.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME=" + c.xdg.value_or("(unset)") + " HOME=" + c.home.value_or("(unset)"));
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(eng::defaultPrefsPath(), c.expected);
    }
}

}  // namespace

namespace {

// Names the database library would read as something else are file names like any other.
TEST(SqlitePrefsNames, SpecialDatabaseNamesAreFilesInTheWorkingFolder) {
    TempDir dir;
    const fs::path previous = fs::current_path();
    // The names below are relative, so the stores land in the temporary folder and not where the
    // tests were started.
    fs::current_path(dir.path());
    // To SQLite these would mean a database in memory or a URI with options, if they were passed
    // to it unchanged.
    for (const std::string name : {":memory:", "file:prefs.db?mode=memory", "file::memory:"}) {
        SCOPED_TRACE(name);
        Log log;
        {
            auto store = SqlitePrefs::open(name, log);
            ASSERT_NE(store, nullptr) << allLines(log);
            // The reported path is absolute although a bare name was given, so it stays correct if
            // the working folder changes later.
            EXPECT_EQ(store->path(), (dir.path() / name).string());
            store->setInt("kept", 7);
        }
        auto reopened = SqlitePrefs::open(name, log);
        ASSERT_NE(reopened, nullptr);
        // A database in memory would be gone after the first store closed, and this would read 0.
        EXPECT_EQ(reopened->getInt("kept"), 7) << "the store did not last: it was not a file";
        EXPECT_TRUE(fs::is_regular_file(dir.path() / name));
    }
    // Put back before the temporary folder is deleted on return, because later tests could not
    // resolve relative paths from a working folder that no longer exists.
    fs::current_path(previous);
}

}  // namespace

namespace {

// A player's run whose store cannot be had plays on memory, and its store says so.
TEST(PlayerPrefs, WithoutAStoreTheRunPlaysOnMemoryThatSaysSo) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    // Plain text is not a store, so the open is refused and the file must stay as it is; the read
    // after setInt confirms that play on memory did not write to it.
    writeBytes(file, "someone's notes\n");
    Log log;
    auto prefs = eng::openPlayerPrefs(file.string(), log);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->saveStatus().fault, eng::SaveFault::NoStore);
    // The reason names the file, so a message to the player can say which one stood in the way.
    EXPECT_NE(prefs->saveStatus().reason.find(file.string()), std::string::npos) << prefs->saveStatus().reason;
    prefs->setInt("level", 3);
    EXPECT_EQ(prefs->getInt("level"), 3);
    EXPECT_EQ(readBytes(file), "someone's notes\n");

    // The counterpart: a path that can hold a store reports no fault, so NoStore above comes from
    // the refused file and is not what every run reports.
    auto store = eng::openPlayerPrefs((dir.path() / "fresh.db").string(), log);
    EXPECT_EQ(store->saveStatus().fault, eng::SaveFault::None);
}

}  // namespace

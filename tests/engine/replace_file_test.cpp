// A file written whole or not at all: what a screenshot to a full disk or a missing folder
// leaves behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/ReplaceFile.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReplaceFileTest : public ::testing::Test {
protected:
    ReplaceFileTest() : dir_(fs::temp_directory_path() / ("replace-file-" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ReplaceFileTest() override { fs::remove_all(dir_); }
    std::size_t entries() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
        return n;
    }
    fs::path dir_;
};

TEST_F(ReplaceFileTest, WritesTheWholeFileOrLeavesWhatWasThere) {
    const fs::path file = dir_ / "shot.png";
    std::string error;
    ASSERT_TRUE(eng::replaceFile(file.string(), "first", error)) << error;
    ASSERT_TRUE(eng::replaceFile(file.string(), std::string(50000, 'x'), error)) << error;
    EXPECT_EQ(readAll(file), std::string(50000, 'x'));
    EXPECT_EQ(entries(), 1u);

    EXPECT_FALSE(eng::replaceFile((dir_ / "missing" / "shot.png").string(), "bytes", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_EQ(entries(), 1u);

    // A disk that fills up half-way, as a file-size limit in a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        const bool ok = eng::replaceFile(file.string(), std::string(100000, 'y'), why);
        _exit(!ok && !why.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write was reported as done";
    EXPECT_EQ(readAll(file), std::string(50000, 'x')) << "the earlier file was touched";
    EXPECT_EQ(entries(), 1u) << "a partial file was left behind";
}

}  // namespace

namespace {

// A link is written through to its target and stays a link; what is no plain file (a folder,
// a named pipe, a device, links that go round) is refused and left as it is.
TEST_F(ReplaceFileTest, WritesThroughLinksAndRefusesWhatIsNoPlainFile) {
    const fs::path target = dir_ / "target.png", link = dir_ / "link.png", linkToLink = dir_ / "again.png";
    const fs::path dangling = dir_ / "dangling.png", pipe = dir_ / "pipe", loop = dir_ / "loop";
    std::ofstream(target) << "old";
    fs::create_symlink("target.png", link);
    fs::create_symlink(link, linkToLink);
    fs::create_symlink("made-by-the-write.png", dangling);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("loop", loop);

    const struct {
        fs::path path;
        fs::path writtenFile;  // empty: refused
    } cases[] = {
        {link, target},
        {linkToLink, target},
        {dangling, dir_ / "made-by-the-write.png"},
        {pipe, {}},
        {dir_, {}},
        {loop, {}},
        {"/dev/null", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto before = fs::symlink_status(c.path).type();
        std::string error;
        const bool written = eng::replaceFile(c.path.string(), "new", error);
        EXPECT_EQ(written, !c.writtenFile.empty()) << error;
        EXPECT_EQ(fs::symlink_status(c.path).type(), before) << "what was at the path was replaced";
        if (written) EXPECT_EQ(readAll(c.writtenFile), "new");
        else EXPECT_FALSE(error.empty());
    }
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().string().find(".part-"), std::string::npos) << "left behind: " << e.path();
}

}  // namespace

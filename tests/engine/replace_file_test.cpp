// A file written whole or not at all: what a screenshot to a full disk or a missing folder
// leaves behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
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

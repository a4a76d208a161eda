// The normal run from the command line's point of view: a screenshot run writes a PNG and
// ends with 0; without any display the run says so and fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "CommandLine.h"
#include "WindowedRun.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

fs::path tempFile(const std::string& name) {
    return fs::temp_directory_path() / ("trailblade-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace

TEST(WindowedRun, ScreenshotRunWritesAPngAndSucceeds) {
    const char* display = std::getenv("DISPLAY");
    ScopedEnv driver("SDL_VIDEODRIVER", (display && *display) ? std::getenv("SDL_VIDEODRIVER") : "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    const fs::path png = tempFile("shot.png"), prefs = tempFile("prefs.db");
    CommandLine options;
    options.screenshot = png.string();
    options.after = 0.25;
    options.prefsPath = prefs.string();
    const int code = runWindowed(options);
    if (code == 3) GTEST_SKIP() << "no window can be opened here";
    EXPECT_EQ(code, 0);
    std::ifstream in(png, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(png), 1000u);
    fs::remove(png);
    fs::remove(prefs);
}

// A screenshot through a link lands on the link's target and the link stays; a named pipe is
// refused with 2 before the game runs, and stays a pipe.
TEST(WindowedRun, ScreenshotWritesThroughALinkAndRefusesAPipe) {
    const char* display = std::getenv("DISPLAY");
    ScopedEnv driver("SDL_VIDEODRIVER", (display && *display) ? std::getenv("SDL_VIDEODRIVER") : "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    const fs::path target = tempFile("target.png"), link = tempFile("link.png"), pipe = tempFile("pipe.png");
    const fs::path prefs = tempFile("prefs.db");
    std::ofstream(target) << "old";
    fs::create_symlink(target, link);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    CommandLine options;
    options.after = 0.1;
    options.prefsPath = prefs.string();

    options.screenshot = pipe.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWindowed(options), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is not a plain file"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

    options.screenshot = link.string();
    const int code = runWindowed(options);
    if (code != 3) {
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_GT(fs::file_size(target), 1000u);
    }
    for (const fs::path& p : {target, link, pipe, prefs}) fs::remove(p);
    if (code == 3) GTEST_SKIP() << "no window can be opened here";
}

TEST(WindowedRun, WithoutADisplayFailsWithACode) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    CommandLine options;
    options.prefsPath = tempFile("prefs.db").string();
    testing::internal::CaptureStderr();
    const int code = runWindowed(options);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 3);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
}

// Where a resource path leads: a file under assets/ (found with or without its extension), and
// never outside it, through "..", an absolute path or a symbolic link.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

class ResourcePaths : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("trailblade-resources-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(assets / "sprites" / "icons");
        fs::create_directories(base / "outside");
        write(assets / "sprites" / "icons" / "stop.svg");
        write(assets / "sprites" / "plain");
        write(base / "outside" / "secret.svg");
        fs::create_symlink(assets / "sprites" / "icons" / "stop.svg", assets / "sprites" / "alias.svg");
        fs::create_symlink(base / "outside" / "secret.svg", assets / "sprites" / "leak.svg");
        fs::create_directory_symlink(base / "outside", assets / "away");
        fs::create_directory_symlink(assets / "sprites" / "icons", assets / "icons");
    }
    void TearDown() override { fs::remove_all(base); }
    static void write(const fs::path& file) { std::ofstream(file) << "x"; }

    fs::path base;
    fs::path assets = fs::temp_directory_path() / ("trailblade-resources-" + std::to_string(::getpid())) / "assets";
};

TEST_F(ResourcePaths, LeadToFilesInsideAssetsOnly) {
    eng::Log log;
    const eng::Resources resources(assets, log);
    const fs::path real = fs::canonical(assets);
    static const char* const kImages[] = {".svg", ".png", nullptr};
    struct Case {
        const char* path;
        std::optional<fs::path> found;  // relative to assets/
    } cases[] = {
        {"sprites/icons/stop.svg", fs::path("sprites/icons/stop.svg")},
        {"sprites/icons/stop", fs::path("sprites/icons/stop.svg")},  // by its extension
        {"sprites/plain", fs::path("sprites/plain")},                 // as named first
        {"sprites/./icons/stop", fs::path("sprites/icons/stop.svg")},
        {"sprites/icons/missing", std::nullopt},
        {"sprites/icons", std::nullopt},                              // a folder is no file
        {"sprites/alias", fs::path("sprites/icons/stop.svg")},       // a link inside assets/
        {"icons/stop", fs::path("sprites/icons/stop.svg")},          // through a linked folder
        {"sprites/leak", std::nullopt},                               // a link leading out
        {"away/secret", std::nullopt},                                // a folder link leading out
        {"../outside/secret", std::nullopt},
        {"/etc/hostname", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> got = resources.resolve(c.path, kImages);
        if (c.found) {
            ASSERT_TRUE(got) << c.path;
            EXPECT_EQ(*got, real / *c.found) << c.path;
        } else {
            EXPECT_FALSE(got) << c.path << " led to " << got.value_or("");
        }
    }
    EXPECT_TRUE(log.contains("Resource path refused (outside assets/): ../outside/secret"));
}

}  // namespace

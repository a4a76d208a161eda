#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "Boot.h"
#include "scenario/HeadlessRun.h"

TEST(HeadlessRun, DumpSceneBuildsTheSceneOrRefusesAnUnknownOne) {
    CommandLine known;
    known.dumpScene = kStartupScene;
    testing::internal::CaptureStdout();
    EXPECT_EQ(runSceneDump(known), 0);
    const std::string tree = testing::internal::GetCapturedStdout();
    EXPECT_EQ(tree.rfind("scene Startup (active)\n", 0), 0u) << tree;

    CommandLine unknown;
    unknown.dumpScene = "NoSuchScene";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runSceneDump(unknown), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("no scene \"NoSuchScene\"; scenes: "), std::string::npos) << error;
    EXPECT_NE(error.find("Startup"), std::string::npos) << error;
}

// What the run cannot do it refuses with exit 2 and one line, never passing or running on.
TEST(HeadlessRun, RefusesAScenarioItCannotReadAndASceneThatDoesNotExist) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("headless-refusals-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const std::filesystem::path& scenario : {dir, dir / "missing.scn"}) {
        SCOPED_TRACE(scenario.string());
        CommandLine options;
        options.scenario = scenario.string();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(runScenarioCommand(options), 2);
        testing::internal::GetCapturedStdout();
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(error.rfind("trailblade: cannot read scenario " + scenario.string() + ": ", 0), 0u) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }

    CommandLine unknownScene;
    unknownScene.scene = "NoSuchScene";
    unknownScene.prefsPath = (dir / "prefs.db").string();
    try {
        runHeadless(unknownScene);
        ADD_FAILURE() << "the game ran on an unknown scene";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no scene \"NoSuchScene\"; scenes: "), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

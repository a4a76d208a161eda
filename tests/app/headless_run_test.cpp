#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

TEST(HeadlessRun, DumpOfASceneThatCannotBeBuiltExitsTwoWithTheReason) {
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("dump-broken-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes" / "Broken.json") << R"({"objects": [ {"name": )";
    const char* saved = std::getenv("TRAILBLADE_ASSETS");
    const std::string savedValue = saved ? saved : "";
    setenv("TRAILBLADE_ASSETS", assets.c_str(), 1);
    CommandLine options;
    options.dumpScene = "Broken";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = runSceneDump(options);
    const std::string tree = testing::internal::GetCapturedStdout();
    const std::string error = testing::internal::GetCapturedStderr();
    if (saved) setenv("TRAILBLADE_ASSETS", savedValue.c_str(), 1);
    else unsetenv("TRAILBLADE_ASSETS");
    std::filesystem::remove_all(assets);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(tree, "");
    EXPECT_EQ(error.rfind("trailblade: scene \"Broken\" cannot be built: scenes/Broken.json is not valid JSON", 0), 0u)
        << error;
}

/*
 * Runs the program's headless commands inside the test process and checks their exit codes and
 * what they print. The scene dump returns 0 for a sound scene, 1 for one built with errors and 2
 * for one it cannot build; an unreadable scenario also returns 2, while a headless run of an
 * unknown scene throws. The tests capture the standard streams around a call and put their files
 * in temporary directories named by process id.
 */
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
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // tree begins with the line.
    EXPECT_EQ(tree.rfind("scene Startup (active)\n", 0), 0u) << tree;

    CommandLine unknown;
    unknown.dumpScene = "NoSuchScene";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // An unknown scene leaves standard output empty, so a reader of the tree gets nothing
    // half-done, and the error lists the scenes there are.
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
    // Serves twice: as the first scenario below, a path that exists but is no readable file, and
    // as the place of the preferences file.
    std::filesystem::create_directories(dir);
    // The process's own memory reads as a file whose first read fails: no empty scenario.
    for (const std::filesystem::path& scenario : {dir, dir / "missing.scn", std::filesystem::path("/proc/self/mem")}) {
        SCOPED_TRACE(scenario.string());
        CommandLine options;
        options.scenario = scenario.string();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(runScenarioCommand(options), 2);
        // The text is not examined, but the capture has to be ended before the next round can
        // start a new one.
        testing::internal::GetCapturedStdout();
        const std::string error = testing::internal::GetCapturedStderr();
        // The message must begin with the program name and the path as given. What follows the
        // colon is the cause and differs between the three paths.
        EXPECT_EQ(error.rfind("trailblade: cannot read scenario " + scenario.string() + ": ", 0), 0u) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }

    // A path for a scene is no scene, said in the one line and nothing before it.
    for (const char* name : {"NoSuchScene", "../../x", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        CommandLine unknownScene;
        unknownScene.scene = name;
        // Keeps the run off the user's own preference store.
        unknownScene.prefsPath = (dir / "prefs.db").string();
        testing::internal::CaptureStderr();
        try {
            // Expected to throw, so reaching the next line means that the unknown scene was
            // accepted.
            runHeadless(unknownScene);
            ADD_FAILURE() << "the game ran on an unknown scene";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("no scene \"" + std::string(name) + "\"; scenes: "), std::string::npos)
                << e.what();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("refused"), std::string::npos) << said;
    }
    std::filesystem::remove_all(dir);
}

// A scene that cannot be built is refused (2); one that builds with errors is dumped, its
// errors follow on standard error and the run does not pass (1).
TEST(HeadlessRun, DumpSaysWhatTheBuildSaidAndPassesOnlyASoundScene) {
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("dump-broken-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "scenes");
    // 300 opening and 300 closing brackets are well-formed JSON, so this case meets the limit on
    // nesting and not a syntax error.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // Four grades of damage: text that is cut off, a value of the wrong type, a value nested too
    // deep, and a sound scene as the control. The middle two still give a tree and exit 1.
    const struct {
        const char* scene;
        std::string text;
        int code;
        const char* error;  // the first line on standard error
        int errorLines;
        bool tree;
    } cases[] = {
        {"Broken", R"({"objects": [ {"name": )", 2,
         "trailblade: scene \"Broken\" cannot be built: scenes/Broken.json is not valid JSON", 1, false},
        {"Typed", R"({"objects": [{"name": "A", "active": "yes"}]})", 1,
         "trailblade: error: scenes/Typed.json: object \"A\": \"active\" must be", 1, true},
        {"Deep", R"({"objects": [{"name": "A", "tag": )" + deep + "}]}", 1,
         "trailblade: error: scenes/Deep.json: values nested deeper than", 2, true},  // and the field keeps its default
        {"Sound", R"({"objects": [{"name": "A"}]})", 0, "", 0, true},
    };
    const char* saved = std::getenv("TRAILBLADE_ASSETS");
    const std::string savedValue = saved ? saved : "";
    // Points the asset lookup at the temporary directory, so the scenes written below are found by
    // their names.
    setenv("TRAILBLADE_ASSETS", assets.c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The stream is a temporary and closes with this statement, so the file is complete before
        // the dump reads it.
        std::ofstream(assets / "scenes" / (std::string(c.scene) + ".json")) << c.text;
        CommandLine options;
        options.dumpScene = c.scene;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = runSceneDump(options);
        const std::string tree = testing::internal::GetCapturedStdout();
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code);
        // A root object is printed with an indent of two spaces, so this line shows whether object
        // A made it into the tree.
        EXPECT_EQ(tree.find("\n  A\n") != std::string::npos, c.tree) << tree;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // The count catches extra messages that the test of the first line would let through: one
        // for Typed, two for Deep.
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), c.errorLines) << error;
    }
    if (saved) setenv("TRAILBLADE_ASSETS", savedValue.c_str(), 1);
    else unsetenv("TRAILBLADE_ASSETS");
    std::filesystem::remove_all(assets);
}

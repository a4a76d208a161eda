#include <gtest/gtest.h>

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

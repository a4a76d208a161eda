/*
 * Runs an animator inside a real engine with controllers read from JSON files, and checks the
 * state and transform that come out. Every test gets its own temp folder holding one good and one
 * broken controller, and load() reads them through a Resources rooted there. The pose tests set a
 * bool, run frames and then compare the transform; the last test looks only at the load result and
 * the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/anim/AnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// A controller with a still state and a growing one, switched by "Grow".
constexpr const char* kController = R"({
 "defaultState": "Still",
 "states": [
  {"name": "Still", "tracks": {"scale": [[0, [1, 1, 1]]]}},
  {"name": "Grow", "length": 1, "loop": false,
   "tracks": {"scale": [[0, [1, 1, 1]], [1, [2, 2, 2]]], "position": [[0, [0, 0, 0]], [1, [0, 3, 0]]]}}
 ],
 "transitions": [{"from": "Still", "to": "Grow", "when": ["Grow"]}, {"to": "Still", "when": ["!Grow"]}]
})";

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        // One folder per test and process: ctest runs the tests side by side.
        root = fs::temp_directory_path() / ("trailblade-animator-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "anim");
        // The stream is a temporary that closes, and so flushes, at the end of the statement; the
        // file is complete before a test loads it.
        std::ofstream(root / "anim" / "grow.json") << kController;
        // Well-formed JSON, so the load fails on the track name and not on parsing.
        std::ofstream(root / "anim" / "broken.json") << R"({"states": [{"name": "A", "tracks": {"colour": []}}]})";
    }
    void TearDown() override { fs::remove_all(root); }
    eng::AnimationControllerRef load(const std::string& path) {
        // Paths leave out the ending: "anim/grow" finds anim/grow.json under root. The Resources
        // object ends with this call, while the controller lives on.
        eng::Resources res(root, engine->log());
        return eng::loadAnimationController(res, path, engine->log());
    }
    fs::path root;
};

TEST_F(AnimatorTest, BooleanParametersLeadTheStatesAndTheTracksMoveTheTransform) {
    eng::GameObject& o = engine->world().create("Badge");
    eng::Animator& a = o.addComponent<eng::Animator>();
    a.setController(load("anim/grow"));
    ASSERT_TRUE(a.controller());
    frames(3);
    EXPECT_EQ(a.currentState(), "Still");
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);

    a.setBool("Grow", true);
    frames(30);  // half a second of game time
    EXPECT_EQ(a.currentState(), "Grow");
    // Grow takes 1 second from scale 1 to 2 and from height 0 to 3, so halfway gives 1.5 for both.
    EXPECT_NEAR(o.transform().localScale().x, 1.5f, 0.05f);
    EXPECT_NEAR(o.transform().localPosition().y, 1.5f, 0.1f);
    frames(60);  // a pass that does not loop holds its last pose
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);

    a.setBool("Grow", false);
    // The transition back names no "from" state. One frame is enough to switch and to write the
    // scale of Still.
    frames(1);
    EXPECT_EQ(a.currentState(), "Still");
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);
}

TEST_F(AnimatorTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
    for (const auto mode : {eng::AnimatorUpdateMode::Normal, eng::AnimatorUpdateMode::UnscaledTime}) {
        SCOPED_TRACE(static_cast<int>(mode));
        freshEngine();
        engine->time().setTimeScale(0);
        eng::GameObject& o = engine->world().create("Button");
        eng::Animator& a = o.addComponent<eng::Animator>();
        a.updateMode = mode;
        a.setController(load("anim/grow"));
        a.setBool("Grow", true);
        frames(30);
        // Without game time Grow would stay at its first key, scale 1, the same as Still. A scale
        // over 1.3 means the pass has moved on by more than 0.3 seconds.
        if (mode == eng::AnimatorUpdateMode::Normal) EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);
        else EXPECT_GT(o.transform().localScale().x, 1.3f);
        // Switched off, it leaves the transform where it was.
        const float held = o.transform().localScale().x;
        a.setEnabled(false);
        frames(30);
        EXPECT_FLOAT_EQ(o.transform().localScale().x, held);
    }
}

TEST_F(AnimatorTest, AMissingControllerIsQuietAndABrokenOneSaysWhy) {
    engine->log().clearLines();
    EXPECT_EQ(load("anim/none"), nullptr);
    EXPECT_TRUE(engine->log().lines().empty());
    EXPECT_EQ(load("anim/broken"), nullptr);
    EXPECT_TRUE(logged("anim/broken cannot be read"));
    EXPECT_TRUE(logged("unknown track"));
}

}  // namespace

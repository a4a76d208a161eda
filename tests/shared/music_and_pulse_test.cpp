/*
 * Drives MusicManager and ButtonScaleEff through engine frames and reads back what they did to the
 * volume, the indicator objects, the scale and the log. MusicManager takes its state from the
 * "music" key and applies it on the next frame, so the tests step a frame between a change and its
 * check. ButtonScaleEff changes the scale itself at normal speed and leaves the pulse to the
 * animator's controller once it finds the time scale below 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shared/ButtonScaleEff.h"
#include "shared/MusicManager.h"
#include "support/EngineFixture.h"

namespace {

using MusicAndPulseTest = EngineFixture;

TEST_F(MusicAndPulseTest, TheMusicKeySetsTheVolumeAndTheIndicators) {
    eng::GameObject& on = engine->world().create("On");
    eng::GameObject& off = engine->world().create("Off");
    eng::GameObject& o = engine->world().create("Switch");
    MusicManager& music = o.addComponent<MusicManager>();
    music.music_on = &on;
    music.music_off = &off;
    // First run: the key is created as on.
    EXPECT_EQ(engine->prefs().findInt("music"), std::optional<int>(1));
    frames(1);
    EXPECT_FLOAT_EQ(engine->audio().volume(), 1.0f);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());

    music.setMusic(0);
    EXPECT_FLOAT_EQ(engine->audio().volume(), 1.0f);  // applied by the next frame
    frames(1);
    EXPECT_FLOAT_EQ(engine->audio().volume(), 0.0f);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());

    // A value that is neither on nor off leaves everything as it was.
    music.setMusic(2);
    frames(2);
    EXPECT_FLOAT_EQ(engine->audio().volume(), 0.0f);
    EXPECT_TRUE(off.activeSelf());

    // A stored choice is kept by the next switch.
    eng::GameObject& later = engine->world().create("LaterSwitch");
    // Set before the component is added, because adding it is what creates the key: the first-run
    // value of 1 must not overwrite a stored 0.
    engine->prefs().setInt("music", 0);
    later.addComponent<MusicManager>();
    EXPECT_EQ(engine->prefs().findInt("music"), std::optional<int>(0));
}

class PulseTest : public EngineFixture {
protected:
    ButtonScaleEff& pulsing(bool withAnimator = true, float lower = 1.0f, float upper = 1.4f) {
        eng::GameObject& o = engine->world().create("PlayButton", nullptr);
        // Held inactive while it is put together, because the component checks its bounds and
        // picks code or controller as it becomes active. Bounds set after that would miss the
        // check.
        o.setActive(false);
        if (withAnimator) o.addComponent<eng::Animator>();
        ButtonScaleEff& p = o.addComponent<ButtonScaleEff>();
        p.scaleStartValue = lower;
        p.scaleEndValue = upper;
        o.setActive(true);
        return p;
    }
    float x(const ButtonScaleEff& p) const { return p.transform().localScale().x; }
};

TEST_F(PulseTest, TheScaleSwingsBetweenItsBoundsAndTurnsAtPhysicsSteps) {
    ButtonScaleEff& p = pulsing();
    // Both start outside the range the scale should reach, so the first reading taken for each
    // replaces it.
    float highest = 0, lowest = 10;
    bool turnedDown = false;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        highest = std::max(highest, x(p));
        if (!p.isAdd) turnedDown = true;
        // The scale begins at 1.0, which would meet the lower bound without any movement.
        // Recording the lowest value only after the first turn makes it prove a real downward
        // swing.
        if (turnedDown) lowest = std::min(lowest, x(p));
    }
    EXPECT_TRUE(turnedDown);
    // It may pass a bound by a step or two before a physics step sees it.
    EXPECT_GE(highest, 1.4f - 1e-4f);
    EXPECT_LE(highest, 1.45f);
    EXPECT_LE(lowest, 1.0f + 1e-4f);
    EXPECT_GE(lowest, 0.95f);
    EXPECT_FLOAT_EQ(p.transform().localScale().x, p.transform().localScale().y);
    eng::Animator* animator = p.gameObject().getComponent<eng::Animator>();
    // Off at normal speed, yet already given its controller and unscaled time, so it is ready to
    // take over.
    EXPECT_FALSE(animator->enabled());
    ASSERT_TRUE(animator->controller());
    EXPECT_EQ(animator->updateMode, eng::AnimatorUpdateMode::UnscaledTime);
}

TEST_F(PulseTest, WhenTheGameIsFrozenTheControllerPulsesInRealTime) {
    // Has to come before pulsing(), because the choice is made on activation: the animator is
    // expected to be enabled before any frame has run.
    engine->time().setTimeScale(0);
    ButtonScaleEff& p = pulsing();
    eng::Animator* animator = p.gameObject().getComponent<eng::Animator>();
    EXPECT_TRUE(animator->enabled());
    EXPECT_FLOAT_EQ(x(p), 1.0f);  // never grown by code
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        highest = std::max(highest, x(p));
    }
    EXPECT_GT(highest, 1.05f);

    // Found frozen later in a run: the same hand-over, for as long as the object stays on.
    engine->time().setTimeScale(1);
    ButtonScaleEff& q = pulsing();
    frames(10);
    EXPECT_FALSE(q.gameObject().getComponent<eng::Animator>()->enabled());
    // Half speed is enough for the hand-over, not just a full stop.
    engine->time().setTimeScale(0.5f);
    frames(2);
    EXPECT_TRUE(q.gameObject().getComponent<eng::Animator>()->enabled());
    // Going back to normal speed does not undo the hand-over: the animator stays enabled.
    engine->time().setTimeScale(1);
    frames(2);
    EXPECT_TRUE(q.gameObject().getComponent<eng::Animator>()->enabled());
}

TEST_F(PulseTest, ReversedBoundsAreLoggedOnceAndReplaced) {
    ButtonScaleEff& p = pulsing(true, 1.5f, 1.2f);
    int errors = 0;
    for (const eng::LogLine& l : engine->log().lines()) errors += l.text == "缩放参数错误，请重新设置";
    EXPECT_EQ(errors, 1);
    // The bounds are replaced as a pair and not swapped: 1.5 and 1.2 become 1.0 and 1.4.
    EXPECT_FLOAT_EQ(p.scaleStartValue, 1.0f);
    EXPECT_FLOAT_EQ(p.scaleEndValue, 1.4f);
}

TEST_F(PulseTest, AMissingAnimationComponentOrControllerIsLoggedAndNeverFatal) {
    ButtonScaleEff& bare = pulsing(false);
    EXPECT_TRUE(logged("has no animation component"));
    engine->time().setTimeScale(0);
    frames(5);
    EXPECT_TRUE(bare.gameObject().activeSelf());

    // An asset folder without the controller: the button still pulses by code.
    const auto root = std::filesystem::temp_directory_path() / ("trailblade-no-controller-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes that run at the same time from sharing, and
    // removing, one folder.
    std::filesystem::create_directories(root);
    {
        // The inner block ends this engine's life before its asset folder is removed.
        eng::EngineOptions options;
        options.assetDir = root.string();
        eng::Engine bareAssets(std::move(options));
        eng::GameObject& o = bareAssets.world().create("PlayButton");
        o.addComponent<eng::Animator>();
        ButtonScaleEff& p = o.addComponent<ButtonScaleEff>();
        EXPECT_TRUE(bareAssets.log().contains("My/Animations/Controller/ButtonScale was not found among the resources"));
        // frames() would step the fixture's engine, so this one is stepped directly.
        for (int i = 0; i < 10; ++i) bareAssets.frame(1.0 / 60);
        EXPECT_GT(p.transform().localScale().x, 1.0f);
    }
    std::filesystem::remove_all(root);
}

}  // namespace

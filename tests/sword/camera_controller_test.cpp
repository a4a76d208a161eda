// The sword game's follow camera: the shake's rules and its exact return to rest, following
// with look-ahead inside bounds, and the per-component clamp those bounds go through.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "sword/CameraController.h"
#include "sword/MathUtils.h"

namespace {

using eng::Vec3;
using R57::CameraController;

// Each test but the last builds a small scene through rig(), drives the controller by Shake or by
// writing its fields, steps the engine in frames of 0.02 s and reads the outcome back from the
// transforms. Camera and rig are separate objects, so the shake shows in the camera's local
// position and the following in the rig's world position, and each can be checked apart. The last
// test calls the math helpers directly, with no engine.
class CameraFixture : public EngineFixture {
protected:
    // A rig with its camera one unit up and ten back, and optionally a target to follow.
    CameraController& rig(bool withTarget = false) {
        engine->scenes().add("Rig", [withTarget] {
            eng::GameObject& rigObject = eng::createObject("Rig");
            eng::GameObject& cam = eng::createObject("Camera", &rigObject);
            cam.transform().setLocalPosition(kRest);
            if (withTarget) eng::createObject("Target").transform().setPosition({20, 4, 0});
            auto& c = rigObject.addComponent<CameraController>();
            c.camera = &cam;
            if (withTarget) c.follow_Target = eng::world().find("Target");
        });
        // The builder above runs with the scene, so Instance is read only after it has opened. The
        // reference returned is good only as long as this engine's scene.
        openScene("Rig");
        return *CameraController::Instance;
    }
    // Both lookups dereference the result at once, so rig() has to come first.
    Vec3 cameraLocal() { return engine->world().find("Rig/Camera")->transform().localPosition(); }
    Vec3 rigPosition() { return engine->world().find("Rig")->transform().position(); }

    static constexpr Vec3 kRest{0, 1, -10};
};

TEST_F(CameraFixture, AShakeJittersWithinItsRadiusForItsDurationThenRestsExactly) {
    CameraController& c = rig();
    EXPECT_EQ(c.origin_Pos, kRest) << "the rest offset is the camera's local position when created";
    c.Shake(1.0f, 0.25f, false);
    int moved = 0, steps = 0;
    float largest = 0;
    // Frames of a fiftieth of a second are one physics step each.
    for (; c.shake_Duration > 0 && steps < 100; ++steps) {
        frames(1, 0.02);
        const float r = (cameraLocal() - kRest).length();
        largest = std::max(largest, r);
        if (r > 0) ++moved;
        // The jitter stays in the x and y plane; the depth keeps its rest value on each step.
        EXPECT_EQ(cameraLocal().z, kRest.z);
    }
    EXPECT_NEAR(steps, 50, 1) << "one second of 0.02 s steps";
    EXPECT_GT(moved, 40);
    EXPECT_LE(largest, 0.25f + 1e-5f);
    // The loop stops as soon as the duration is spent, when the camera may still hold its last
    // offset; one more frame lets it settle.
    frames(1, 0.02);
    EXPECT_EQ(cameraLocal(), kRest) << "exactly at rest once the shake has run out";
    // The drop is 0.005 in all. Taken on each of some 50 steps, it would have used up the whole
    // 0.25.
    EXPECT_NEAR(c.shake_Intensity, 0.245f, 1e-4f) << "reduced once by the decay and kept";
    EXPECT_EQ(c.origin_Pos, kRest);
}

TEST_F(CameraFixture, AShakeRequestKeepsTheLongerDurationAndTheStrongerUnforcedIntensity) {
    struct Case {
        const char* what;
        float duration, intensity;
        bool force;
        float wantDuration, wantIntensity;
    };
    const Case cases[] = {
        {"a shorter request keeps the longer time", 0.5f, 0.5f, false, 2.0f, 0.5f},
        {"a weaker unforced request keeps the stronger shake", 3.0f, 0.1f, false, 3.0f, 0.3f},
        {"a forced request sets the intensity outright", 1.0f, 0.1f, true, 2.0f, 0.1f},
    };
    CameraController& c = rig();
    for (const Case& k : cases) {
        // Both fields are set again for each case, since the controller keeps what the last
        // request left: the third case would otherwise start from 3 seconds, not 2.
        c.shake_Duration = 2.0f;
        c.shake_Intensity = 0.3f;
        c.Shake(k.duration, k.intensity, k.force);
        EXPECT_FLOAT_EQ(c.shake_Duration, k.wantDuration) << k.what;
        EXPECT_FLOAT_EQ(c.shake_Intensity, k.wantIntensity) << k.what;
    }
    c.shake_Duration = 0;
    c.shake_Intensity = 0;
    c.camera_Shake = false;
    c.Shake(1.0f, 0.5f, true);
    EXPECT_EQ(c.shake_Duration, 0) << "shakes switched off start nothing";
    EXPECT_EQ(c.shake_Intensity, 0);
}

TEST_F(CameraFixture, AWeakShakeOfATenthOrLessMovesNothingWhileItsTimeRuns) {
    CameraController& c = rig();
    // Forced, so that the intensity is exactly 0.1 whatever the controller held before.
    c.Shake(1.0f, 0.1f, true);
    for (int i = 0; i < 25; ++i) {
        frames(1, 0.02);
        EXPECT_EQ(cameraLocal(), kRest);
    }
    EXPECT_NEAR(c.shake_Duration, 0.5f, 1e-4f) << "its time still runs";
}

TEST_F(CameraFixture, ALeftoverIntensityServesALaterWeakerShake) {
    CameraController& c = rig();
    c.Shake(0.1f, 0.25f, false);
    // Ten steps make 0.2 s, enough to outlast the 0.1 s shake.
    frames(10, 0.02);
    ASSERT_EQ(c.shake_Duration <= 0, true);
    // Unforced, so the larger of 0.2 and the leftover 0.245 stands.
    c.Shake(1.0f, 0.2f, false);
    EXPECT_NEAR(c.shake_Intensity, 0.245f, 1e-4f);
}

TEST_F(CameraFixture, TheRigFollowsItsTargetInsideItsBoundsAndStandsStillWithoutOne) {
    {
        CameraController& c = rig(false);
        frames(30, 0.02);
        EXPECT_EQ(rigPosition(), Vec3(0, 0, 0)) << "no target: the rig stays";
        c.Shake(0.2f, 0.5f, false);
        frames(2, 0.02);
        EXPECT_NE(cameraLocal(), kRest) << "the shake works without a target";
    }
    // This replaces the engine, so the first controller's reference is kept in a scope that has
    // already closed.
    freshEngine();
    {
        CameraController& c = rig(true);
        EXPECT_EQ(rigPosition(), Vec3(0, 0, 0));
        frames(10, 0.02);
        EXPECT_EQ(rigPosition().x, 0) << "default bounds hold x at 0";
        EXPECT_EQ(rigPosition().y, 0) << "and y at most 0";
        c.maxBounds = {15, 10, 0};
        c.lookAhead_Offset = 9;  // beyond the largest look-ahead of 5
        frames(300, 0.02);
        EXPECT_NEAR(c.lookAhead, 5, 1e-3f);
        EXPECT_NEAR(rigPosition().x, 15, 1e-3f) << "the aim, 25, lies beyond the right bound";
        EXPECT_NEAR(rigPosition().y, 4, 1e-3f);
        // With the right bound out of the way the aim is the target's 20 plus the look-ahead of 5,
        // so one step goes from 15 to about 15.6.
        c.maxBounds = {100, 10, 0};
        const float before = rigPosition().x;
        frames(1, 0.02);
        // One step of t = 0.02 * 3 from 15 towards 25.
        EXPECT_NEAR(rigPosition().x, before + (25 - before) * 0.06f, 1e-3f);
    }
}

// The rows with min 2 above max 1 fix the order of the comparisons: 1.5 is below the min and gives
// 2, while 2.5 is not and gives 1. Capping at the max first and then raising to the min would give
// 2 for both.
TEST(SwordMath, ClampVectorClampsEachComponentAndAMinAboveTheMaxWinsBelowIt) {
    struct Case {
        Vec3 value, min, max, want;
    };
    const Case cases[] = {
        {{5, -5, 0.5f}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0.5f}},
        // min above max: values below the min take the min, all others the max
        {{0, 3, 9}, {2, 2, 2}, {1, 1, 1}, {2, 1, 1}},
        {{1.5f, 0, 0}, {2, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {{2.5f, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(R57::MathUtils::ClampVector(c.value, c.min, c.max), c.want);
    EXPECT_EQ(R57::MathUtils::Lerp(0.0f, 10.0f, 2.0f), 10.0f) << "the factor is held to 0..1";
    EXPECT_EQ(R57::MathUtils::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
}

}  // namespace

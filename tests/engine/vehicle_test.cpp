// The raycast car: driving, steering, the control switch, touch input and its throttle factor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/TouchControls.h"
#include "engine/vehicle/VehicleController.h"
#include "support/EngineFixture.h"

using eng::Key;
using eng::Vec3;

namespace {

// The factor is process-wide: each test leaves it as it found it.
struct ThrottleFactor {
    // The destructor writes 1 rather than a saved value, so 1 is taken as the normal factor and
    // guards are not meant to be nested.
    explicit ThrottleFactor(float f) { eng::VehicleController::setTouchThrottleFactor(f); }
    ~ThrottleFactor() { eng::VehicleController::setTouchThrottleFactor(1); }
};

}  // namespace

class VehicleTest : public EngineFixture {
protected:
    // The slab is 1 thick and centred at -0.5, which puts its top at y = 0; heights in the tests
    // are measured from there.
    VehicleTest() {
        eng::GameObject& g = eng::createObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<eng::BoxCollider>().size = {400, 1, 400};
    }
    // Takes the engine down here, before the base fixture's own destructor begins.
    ~VehicleTest() override { engine.reset(); }

    // Places a car a little above the ground, so tests let it settle before they measure. Control
    // is left for each test to switch on. The reference is good only until the car's object is
    // destroyed.
    eng::VehicleController& car(Vec3 at = {0, 0.9f, 0}) {
        eng::GameObject& o = eng::createObject("Car");
        o.transform().setPosition(at);
        auto& body = o.addComponent<eng::BoxCollider>();
        body.size = {1.8f, 0.6f, 4.2f};
        body.center = {0, 0.2f, 0};
        auto& rb = o.addComponent<eng::Rigidbody>();
        rb.setMass(1200);
        // This lies 0.3 below the middle of the body box, and a low centre of mass helps the car
        // to stay upright in turns.
        rb.setCenterOfMass({0, -0.1f, 0});
        rb.setAngularDrag(0.5f);
        auto& v = o.addComponent<eng::VehicleController>();
        v.keyboardInput = true;
        return v;
    }

    // A key stays down until it is queued again with false; one press is enough for a drive of
    // several seconds.
    void hold(Key k, bool down = true) { engine->input().queueKey(k, down); }
};

TEST_F(VehicleTest, SettlesOnItsWheels) {
    eng::VehicleController& v = car();
    runFor(2);
    // Stops the test on a wrong count, since the loop below relies on the order of four wheels.
    ASSERT_EQ(v.wheelCount(), 4);
    for (int i = 0; i < v.wheelCount(); ++i) {
        SCOPED_TRACE(i);
        const eng::WheelPose w = v.wheelPose(i);
        EXPECT_TRUE(w.grounded);
        EXPECT_NEAR(w.position.y, v.wheelRadius, 0.03f);
        // Even wheels are on the left and the first two in front: 0 is front left, 1 front right,
        // 2 rear left, 3 rear right.
        EXPECT_NEAR(w.position.x, (i % 2 == 0 ? -0.5f : 0.5f) * v.trackWidth, 0.01f);
        EXPECT_NEAR(w.position.z, (i < 2 ? 0.5f : -0.5f) * v.wheelBase, 0.01f);
    }
    EXPECT_NEAR(v.transform().up().y, 1, 1e-3f);
    EXPECT_NEAR(v.speed(), 0, 0.01f);
}

TEST_F(VehicleTest, DrivesForwardAndTurnsOnlyWhileControlIsOn) {
    struct Case {
        const char* what;
        bool control;
        Key steer;
    };
    // Key::Count stands for no steering key. The two turns use an arrow and a letter, so both sets
    // of keys are covered.
    const Case cases[] = {{"straight", true, Key::Count}, {"right", true, Key::Right}, {"left", true, Key::A},
                          {"control off", false, Key::Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::VehicleController& v = car();
        v.controlEnabled = c.control;
        // A second to settle, so that the drop onto the wheels does not mix with the drive.
        runFor(1);
        hold(Key::W);
        if (c.steer != Key::Count) hold(c.steer);
        runFor(3);
        const Vec3 p = v.transform().position();
        const Vec3 f = v.transform().forward();
        if (!c.control) {
            EXPECT_NEAR(p.x, 0, 0.02f);
            EXPECT_NEAR(p.z, 0, 0.02f);
            // A tolerance of 0 asks for exactly no throttle although W is held.
            EXPECT_NEAR(v.throttle(), 0, 0);
        } else if (c.steer == Key::Count) {
            EXPECT_GT(p.z, 8);
            EXPECT_NEAR(p.x, 0, 0.05f);
            EXPECT_GT(v.speed(), 5);
        } else {
            // Mirrors the left turn onto the right one, so the same limits serve both.
            const float side = c.steer == Key::Right ? 1.0f : -1.0f;
            EXPECT_GT(f.x * side, 0.3f);
            EXPECT_GT(p.x * side, 1);
            EXPECT_NEAR(v.steering(), side, 1e-5f);
        }
        EXPECT_GT(v.transform().up().y, 0.95f);
        // Input belongs to the engine and outlives the car; a key left down would drive the next
        // case's car while it settles.
        hold(Key::W, false);
        if (c.steer != Key::Count) hold(c.steer, false);
        eng::destroy(v.gameObject());
        // Gives the removal a frame before the next car is put on the same spot.
        frames(1);
    }
}

TEST_F(VehicleTest, SteeringTurnsTheWheelsAtSteerSpeed) {
    eng::VehicleController& v = car();
    v.controlEnabled = true;
    v.steerSpeed = 2;
    runFor(1);
    v.setTouchInput(0, 1, 0);
    // The second before this used up 50 whole steps, so these 0.05 s hold two steps with 0.01 s
    // left over.
    frames(3);  // two fixed steps: 2 x 0.02 x 2 of full lock
    EXPECT_NEAR(v.steering(), 0.08f, 1e-5f);
    runFor(1);
    // Half a second is enough for full lock at this speed; after a whole one the value rests at 1
    // and does not pass it.
    EXPECT_NEAR(v.steering(), 1, 1e-5f);
    // The front wheels point right of the car's heading, the rear ones straight.
    const eng::Quat body = v.transform().rotation();
    const Vec3 frontAxis = v.wheelPose(0).rotation * Vec3::right();
    // A wheel turned right swings its axle's right end backwards, so the product is minus the sine
    // of the steering angle; below -0.3 means more than about 17 degrees.
    EXPECT_LT(dot(frontAxis, body * Vec3::forward()), -0.3f);
    const Vec3 rearAxis = v.wheelPose(2).rotation * Vec3::right();
    EXPECT_NEAR(dot(rearAxis, body * Vec3::forward()), 0, 1e-3f);
}

TEST_F(VehicleTest, TouchThrottleIsMultipliedByTheFactorWithoutUpsettingTheCar) {
    auto drive = [this](float factor) {
        // The guard needs a name: an unnamed one would restore the factor at once, before the
        // drive.
        ThrottleFactor guard(factor);
        eng::VehicleController& v = car();
        v.controlEnabled = true;
        runFor(1);
        v.setTouchInput(0.5f, 0, 0);
        runFor(3);
        // Read before the car is destroyed, as the reference is of no use afterwards.
        const float throttle = v.throttle(), speed = v.speed(), up = v.transform().up().y;
        eng::destroy(v.gameObject());
        frames(1);
        return std::tuple{throttle, speed, up};
    };
    const auto [throttle1, speed1, up1] = drive(1);
    const auto [throttle20, speed20, up20] = drive(20);
    EXPECT_FLOAT_EQ(throttle1, 0.5f);
    // 0.5 x 20 = 10: the product is not cut back to 1.
    EXPECT_FLOAT_EQ(throttle20, 10);
    EXPECT_GT(speed1, 1);
    EXPECT_GT(speed20, 2 * speed1);
    EXPECT_GT(up1, 0.95f);
    EXPECT_GT(up20, 0.95f);
}

TEST_F(VehicleTest, TouchControlsDriveTheVehicleWithControlOn) {
    // Created first and left without control, so controls that simply took the first vehicle they
    // found would fail the check on it.
    eng::VehicleController& parked = car({10, 0.9f, 0});
    eng::VehicleController& driven = car();
    driven.controlEnabled = true;
    eng::GameObject& ui = eng::createObject("Controls");
    auto& throttle = eng::createObject("Throttle", &ui).addComponent<eng::Button>();
    auto& right = eng::createObject("Right", &ui).addComponent<eng::Button>();
    // The controls are given two buttons and no vehicle; which car they drive is left for them to
    // find.
    auto& controls = ui.addComponent<eng::TouchControls>();
    controls.throttleButton = &throttle;
    controls.rightButton = &right;
    runFor(1);

    throttle.pointerDown();
    right.pointerDown();
    runFor(1);
    EXPECT_GT(driven.throttle(), 0);
    EXPECT_GT(driven.steering(), 0.5f);
    EXPECT_EQ(parked.throttle(), 0);

    throttle.pointerUp();
    right.pointerUp();
    // Three frames hold at least two fixed steps, so the release has reached the vehicle.
    frames(3);
    EXPECT_EQ(driven.throttle(), 0);
    // Switching the controls off lets go of the vehicle.
    throttle.pointerDown();
    frames(2);
    // The pointer is still down here, so the throttle can only drop because the controls were
    // switched off.
    controls.setEnabled(false);
    frames(3);
    EXPECT_EQ(driven.throttle(), 0);
}

TEST_F(VehicleTest, SameInputsGiveTheSameDrive) {
    auto run = [this] {
        // Both runs start from a new engine, so no state of the first can reach the second. The
        // fixture's ground goes with its engine and has to be built again.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        eng::GameObject& g = eng::createObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<eng::BoxCollider>().size = {400, 1, 400};
        eng::VehicleController& v = car();
        v.controlEnabled = true;
        runFor(0.5);
        v.setTouchInput(1, 0.6f, 0);
        runFor(4);
        const Vec3 p = v.transform().position();
        return std::vector<float>{p.x, p.y, p.z, v.speed()};
    };
    const std::vector<float> first = run();
    // Compared without tolerance: a difference in the last bit of any value fails the test.
    EXPECT_EQ(run(), first);
}

// How the car answers: off the mark, letting go of the gas, and a short steering tap. Each is
// measured with its tuning and with the tuning turned off, so that the difference is the feel.
TEST_F(VehicleTest, PullsAwayBrisklySlowsWhenLetGoAndATapTurnsAndRecentres) {
    auto launch = [this](float boost) {
        eng::VehicleController& v = car();
        v.controlEnabled = true;
        v.launchBoost = boost;
        runFor(1);
        v.setTouchInput(1, 0, 0);
        runFor(1);
        const float speed = v.speed();
        eng::destroy(v.gameObject());
        frames(1);
        return speed;
    };
    // The boosted car must be at least 30% faster after one second of full throttle.
    EXPECT_GT(launch(0.6f), 1.3f * launch(0));

    auto rollOn = [this](float deceleration) {
        eng::VehicleController& v = car();
        v.controlEnabled = true;
        v.coastDeceleration = deceleration;
        runFor(1);
        v.setTouchInput(1, 0, 0);
        runFor(3);
        // Position and speed at the moment the gas is let go; the car has driven straight along z,
        // so z alone gives the distance.
        const float from = v.transform().position().z, speed = v.speed();
        v.setTouchInput(0, 0, 0);
        runFor(8);
        const float distance = v.transform().position().z - from, left = v.speed();
        eng::destroy(v.gameObject());
        frames(1);
        return std::tuple{speed, distance, left};
    };
    const auto [coastFrom, coasted, coastLeft] = rollOn(2.2f);
    const auto [freeFrom, freeRolled, freeLeft] = rollOn(0);
    EXPECT_GT(coastFrom, 8.0f);
    EXPECT_NEAR(coastLeft, 0, 0.05f) << "it comes to rest, and does not roll back";
    EXPECT_LT(coasted, 0.6f * freeRolled);
    // Braking evenly from v takes v * v / (2a): from 8 m/s at 2.2 that is 64 / 4.4, about 14.5 m,
    // and a tenth more is allowed.
    EXPECT_LT(coasted, coastFrom * coastFrom / (2 * 2.2f) * 1.1f);
    // With the tuning off the car keeps over half its speed for the same 8 s, so the stop above
    // comes from the tuning.
    EXPECT_GT(freeLeft, 0.5f * freeFrom);

    // A tap of a tenth of a second turns the car a little and the wheels come straight soon
    // after it ends.
    eng::VehicleController& v = car();
    v.controlEnabled = true;
    runFor(1);
    v.setTouchInput(1, 0, 0);
    runFor(2);
    const Vec3 before = v.transform().forward();
    v.setTouchInput(1, 1, 0);
    runFor(0.1);
    // Above 0.45 after a tenth of a second means the wheels turn at more than 4.5 full locks a
    // second.
    EXPECT_GT(v.steering(), 0.45f);
    v.setTouchInput(1, 0, 0);
    runFor(0.1);
    // Exactly zero: the steering lands on the centre and does not swing past it.
    EXPECT_EQ(v.steering(), 0.0f);
    runFor(0.5);
    const Vec3 after = v.transform().forward();
    // Rounding can bring the product of two unit vectors slightly above 1, where acos gives NaN;
    // hence the clamp.
    const float turned = std::acos(std::clamp(dot(before, after), -1.0f, 1.0f)) * eng::kRadToDeg;
    EXPECT_GT(turned, 2.0f);
    EXPECT_LT(turned, 15.0f);
}

TEST_F(VehicleTest, AGamepadDrivesOnItsTriggersAndSteersOnItsStick) {
    eng::VehicleController& v = car();
    v.controlEnabled = true;
    runFor(1);
    eng::Input& in = engine->input();
    // An axis keeps its last queued value, so both hold for the whole drive.
    in.queuePadAxis(eng::PadAxis::RightTrigger, 1);
    in.queuePadAxis(eng::PadAxis::LeftX, -1);
    runFor(3);
    EXPECT_GT(v.speed(), 5);
    EXPECT_LT(v.transform().forward().x, -0.3f);
    EXPECT_LT(v.steering(), -0.5f);
    // The left trigger reverses; a stick resting a little off its centre steers nothing.
    in.queuePadAxis(eng::PadAxis::RightTrigger, 0);
    // The right trigger is let go first, so the two do not work against each other.
    in.queuePadAxis(eng::PadAxis::LeftTrigger, 1);
    in.queuePadAxis(eng::PadAxis::LeftX, 0.1f);
    runFor(0.1);
    // Only the throttle is checked so soon, as the car may still be rolling forward.
    EXPECT_LT(v.throttle(), 0);
    // Leaves time for the wheels to come back from the left turn before the centre is checked.
    runFor(2);
    EXPECT_NEAR(v.steering(), 0, 1e-5f);
}

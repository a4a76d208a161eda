// The sword game's controls: keys and gamepad buttons on either hand hold the four controls
// (and hold them together), the last one of a control to let go clears it, and fingers on
// several pads at once hold them all.

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "sword/ControlUI.h"
#include "sword/SwordGameFixture.h"

namespace {

using eng::Key;
using eng::PadAxis;
using eng::PadButton;

class SwordControls : public SwordGame {
protected:
    void SetUp() override {
        open();
        ui().Button_Clicked("Start");
        runFor(1.0);
        controls = &*controller().control;
    }
    // Screen pixels, origin top left, on the 1280 x 720 the pads are laid out for.
    void touch(int finger, eng::PointerPhase phase, float x, float y) {
        engine->input().queuePointer({phase, {x, y}, finger});
    }
    R57::ControlUI* controls = nullptr;
};

// One way of holding a control: how it goes down and how it lets go.
struct Hold {
    const char* what;
    bool R57::ControlUI::*flag;
    std::function<void(eng::Input&, bool)> set;
};

std::function<void(eng::Input&, bool)> key(Key k) {
    return [k](eng::Input& in, bool down) { in.queueKey(k, down); };
}
std::function<void(eng::Input&, bool)> button(PadButton b) {
    return [b](eng::Input& in, bool down) { in.queuePadButton(b, down); };
}
std::function<void(eng::Input&, bool)> stick(float x) {
    return [x](eng::Input& in, bool down) { in.queuePadAxis(PadAxis::LeftX, down ? x : 0.0f); };
}

TEST_F(SwordControls, EveryKeyAndPadButtonHoldsItsControlUntilItLetsGo) {
    using C = R57::ControlUI;
    const Hold holds[] = {
        {"A", &C::MoveLeft, key(Key::A)},
        {"left arrow", &C::MoveLeft, key(Key::Left)},
        {"d-pad left", &C::MoveLeft, button(PadButton::DpadLeft)},
        {"stick left", &C::MoveLeft, stick(-0.8f)},
        {"D", &C::MoveRight, key(Key::D)},
        {"right arrow", &C::MoveRight, key(Key::Right)},
        {"d-pad right", &C::MoveRight, button(PadButton::DpadRight)},
        {"stick right", &C::MoveRight, stick(0.9f)},
        {"J", &C::SwordLeft, key(Key::J)},
        {"Z", &C::SwordLeft, key(Key::Z)},
        {"left shoulder", &C::SwordLeft, button(PadButton::LeftShoulder)},
        {"face X", &C::SwordLeft, button(PadButton::X)},
        {"L", &C::SwordRight, key(Key::L)},
        {"X", &C::SwordRight, key(Key::X)},
        {"right shoulder", &C::SwordRight, button(PadButton::RightShoulder)},
        {"face B", &C::SwordRight, button(PadButton::B)},
    };
    eng::Input& in = engine->input();
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        h.set(in, true);
        frames(1);
        EXPECT_TRUE(controls->*h.flag);
        h.set(in, false);
        frames(1);
        EXPECT_FALSE(controls->*h.flag);
    }
    // A stick barely off its centre holds nothing.
    stick(0.3f)(in, true);
    frames(1);
    EXPECT_FALSE(controls->MoveRight);
}

TEST_F(SwordControls, WalkingOnTheArrowsWhileHoldingASwingKeyMovesAndSwingsTogether) {
    eng::Input& in = engine->input();
    const float x0 = player().transform().position().x;
    in.queueKey(Key::Right, true);
    in.queueKey(Key::X, true);
    runFor(0.5);
    EXPECT_TRUE(controls->MoveRight && controls->SwordRight);
    EXPECT_GT(player().transform().position().x, x0 + 0.1f);
    EXPECT_GT(sword().sword_Joint->motor().motorSpeed, 0.0f);
    // Two keys on one control: the control holds until the last of them lets go.
    in.queueKey(Key::D, true);
    frames(1);
    in.queueKey(Key::Right, false);
    frames(1);
    EXPECT_TRUE(controls->MoveRight);
    in.queueKey(Key::D, false);
    frames(1);
    EXPECT_FALSE(controls->MoveRight);
    EXPECT_TRUE(controls->SwordRight);
}

TEST_F(SwordControls, TwoFingersWalkAndSwingAtOnceAndLiftingOneKeepsTheOther) {
    touch(1, eng::PointerPhase::Press, 290, 610);   // the walk-right pad
    touch(2, eng::PointerPhase::Press, 1170, 610);  // the swing-clockwise pad
    frames(1);
    EXPECT_TRUE(controls->MoveRight);
    EXPECT_TRUE(controls->SwordRight);
    touch(1, eng::PointerPhase::Release, 290, 610);
    frames(1);
    EXPECT_FALSE(controls->MoveRight);
    EXPECT_TRUE(controls->SwordRight);
    touch(2, eng::PointerPhase::Release, 1170, 610);
    frames(1);
    EXPECT_FALSE(controls->SwordRight);
}

}  // namespace

// A gamepad through SDL's game controller API, played with SDL's virtual joystick: plugged in,
// it is opened; its buttons, stick and triggers reach the input and drive the sword game; pulled
// out, it lets go of everything it held.

#include <gtest/gtest.h>

#include <SDL.h>

#include "screen/SwordInWindow.h"

namespace {

class GamepadTest : public SwordInWindow {
protected:
    void SetUp() override {
        // A test's window need not have the focus, without which SDL holds back a pad's events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SwordInWindow::SetUp();
    }
    void TearDown() override {
        if (pad_) SDL_JoystickClose(pad_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        SwordInWindow::TearDown();
    }
    void plugIn() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index_, 0) << SDL_GetError();
        pad_ = SDL_JoystickOpen(index_);
        ASSERT_NE(pad_, nullptr) << SDL_GetError();
        step();
    }
    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(GamepadTest, AVirtualPadWalksAndSwingsInTheSwordGameAndLetsGoWhenPulledOut) {
    plugIn();
    ASSERT_EQ(pump_->gamepads().connected(), 1);
    SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    step();
    EXPECT_TRUE(controls().SwordRight);
    EXPECT_TRUE(controls().MoveLeft);
    EXPECT_NEAR(engine->input().padAxis(eng::PadAxis::RightTrigger), 1.0f, 1e-3f);
    SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0);
    step();
    EXPECT_FALSE(controls().SwordRight);
    EXPECT_TRUE(controls().MoveLeft);

    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
    index_ = -1;
    step();
    EXPECT_EQ(pump_->gamepads().connected(), 0);
    EXPECT_FALSE(controls().MoveLeft);
    EXPECT_EQ(engine->input().padAxis(eng::PadAxis::RightTrigger), 0.0f);
}

}  // namespace

// Keys and the stick read per frame, and the button's press, release and click.

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

class InputTest : public ProbeFixture {};

TEST_F(InputTest, KeysReadDownHeldAndUpForTheFrameTheirEventsArrive) {
    struct Step {
        std::vector<bool> events;  // presses (true) and releases (false) queued before the frame
        bool down, held, up;
    };
    const Step steps[] = {
        {{true}, true, true, false},
        {{}, false, true, false},
        {{true}, false, true, false},  // a repeat while held is no new press
        {{false}, false, false, true},
        {{}, false, false, false},
        {{false}, false, false, false},  // a release without a press
        {{true, false}, true, false, true},
        {{false, true}, true, true, false},
    };
    eng::Input& input = engine->input();
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        for (bool pressed : s.events) input.queueKey(eng::Key::Space, pressed);
        frames(1);
        EXPECT_EQ(input.getKeyDown(eng::Key::Space), s.down);
        EXPECT_EQ(input.getKey(eng::Key::Space), s.held);
        EXPECT_EQ(input.getKeyUp(eng::Key::Space), s.up);
        EXPECT_FALSE(input.getKey(eng::Key::Return));
    }
}

// Past half way the left stick reads as a held direction, with its own down and up frames.
TEST_F(InputTest, StickDirectionsGoDownAndUpWithTheAxisAndHoldBetween) {
    struct Step {
        std::vector<float> x;  // LeftX values queued before the frame
        bool down, held, up;
    };
    const Step steps[] = {
        {{-0.3f}, false, false, false},
        {{-0.8f}, true, true, false},
        {{}, false, true, false},
        {{-0.6f}, false, true, false},
        {{0.1f}, false, false, true},
        {{}, false, false, false},
        {{-1, 0}, false, false, false},  // the frame reads where the stick ended
    };
    eng::Input& input = engine->input();
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        for (float x : s.x) input.queuePadAxis(eng::PadAxis::LeftX, x);
        frames(1);
        EXPECT_EQ(input.getPadButtonDown(eng::PadButton::StickLeft), s.down);
        EXPECT_EQ(input.getPadButton(eng::PadButton::StickLeft), s.held);
        EXPECT_EQ(input.getPadButtonUp(eng::PadButton::StickLeft), s.up);
        EXPECT_FALSE(input.getPadButton(eng::PadButton::StickRight));
    }
}

TEST_F(InputTest, ButtonPressesReleasesAndClicksOnlyWhenItAccepts) {
    eng::Button& button = eng::createObject("Gas").addComponent<eng::Button>();
    std::vector<std::string> calls;
    button.onPress.addListener([&] { calls.push_back("press"); });
    button.onRelease.addListener([&] { calls.push_back("release"); });
    button.onClick.addListener([&] { calls.push_back("click"); });
    using Calls = std::vector<std::string>;

    EXPECT_TRUE(button.pointerDown());
    EXPECT_TRUE(button.pressed());
    EXPECT_TRUE(button.pointerUp(true));
    EXPECT_EQ(std::exchange(calls, {}), (Calls{"press", "release", "click"}));

    // Let go outside the button: released, not clicked.
    button.pointerDown();
    button.pointerUp(false);
    EXPECT_EQ(std::exchange(calls, {}), (Calls{"press", "release"}));

    // Made non-interactable while held: the hold ends, without a click.
    button.pointerDown();
    button.interactable = false;
    button.pointerUp(true);
    EXPECT_EQ(std::exchange(calls, {}), (Calls{"press", "release"}));
    EXPECT_FALSE(button.pointerDown());
    EXPECT_FALSE(button.click());
    EXPECT_FALSE(button.pointerUp(true));
    EXPECT_TRUE(calls.empty());

    button.interactable = true;
    button.gameObject().setActive(false);
    EXPECT_FALSE(button.pointerDown());
    EXPECT_FALSE(button.click());
    button.gameObject().setActive(true);
    EXPECT_TRUE(button.click());
    EXPECT_EQ(calls, (Calls{"click"}));
}

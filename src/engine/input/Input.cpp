/*
 * Turns queued input events into state that can be polled, and maps keys to names through one
 * table. Within a frame, keys come first, then pad buttons, then axes, whose left stick feeds back
 * into the button states. Pointer events go to the handler last, so it sees finished key and pad
 * state.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

namespace {
// Indexed by the value of Key, so both must keep the same order: index 4 is "Delete" and
// Key::Delete.
constexpr const char* kNames[] = {"A", "D", "W", "S", "Delete", "Left", "Right", "Up",
                                  "Down", "Space", "Escape", "Return", "F11", "F12", "J", "L", "Z", "X"};
// Catches a missing or extra name, but not two names swapped.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<std::size_t>(Key::Count));
}  // namespace

std::optional<Key> keyFromName(const std::string& name) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i)
        if (name == kNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

const char* keyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

void Input::takeEvents() {
    // Down and up last one frame; held state is left alone.
    if (buttonChanged_) {
        down_.fill(false);
        up_.fill(false);
        padDown_.fill(false);
        padUp_.fill(false);
        buttonChanged_ = false;
    }
    for (const KeyEvent& e : keyQueue_) {
        const std::size_t i = index(e.key);
        // A repeated press of a held key sets nothing. A press and release in the same frame set
        // both down and up, and leave held false.
        if (e.pressed && !held_[i]) down_[i] = buttonChanged_ = true;
        if (!e.pressed && held_[i]) up_[i] = buttonChanged_ = true;
        held_[i] = e.pressed;
    }
    keyQueue_.clear();
    takePadEvents();
    // Taken out of the queue first, so an event queued by the handler waits for the next frame and
    // cannot disturb this loop.
    const auto pointers = std::move(pointerQueue_);
    pointerQueue_.clear();
    if (pointerHandler_)
        for (const PointerEvent& e : pointers) pointerHandler_(e);
}

void Input::takePadEvents() {
    const auto take = [this](std::size_t i, bool pressed) {
        if (pressed && !padHeld_[i]) padDown_[i] = buttonChanged_ = true;
        if (!pressed && padHeld_[i]) padUp_[i] = buttonChanged_ = true;
        padHeld_[i] = pressed;
    };
    for (const PadEvent& e : padQueue_) take(index(e.button), e.pressed);
    padQueue_.clear();
    for (const AxisEvent& e : axisQueue_) {
        const bool trigger = e.axis == PadAxis::LeftTrigger || e.axis == PadAxis::RightTrigger;
        axes_[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
    }
    axisQueue_.clear();
    // Past half way the stick holds its direction.
    constexpr float kStickHold = 0.5f;
    // Read from the stored axes, so without new axis events the directions repeat and change
    // nothing. LeftX going from 0.2 to 0.6 sets StickRight down; falling to 0.4 sets it up.
    const float x = padAxis(PadAxis::LeftX), y = padAxis(PadAxis::LeftY);
    take(index(PadButton::StickLeft), x <= -kStickHold);
    take(index(PadButton::StickRight), x >= kStickHold);
    take(index(PadButton::StickUp), y <= -kStickHold);
    take(index(PadButton::StickDown), y >= kStickHold);
}

}  // namespace eng

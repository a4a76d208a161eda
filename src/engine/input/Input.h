#pragma once
// The keyboard, the gamepad and the pointer. Events queued by the window (or a scenario) are
// taken at the start of a frame; key and pad-button state then reads down, held and up for that
// frame.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class Key { A, D, W, S, Delete, Left, Right, Up, Down, Space, Escape, Return, F11, F12, J, L, Z, X, Count };

std::optional<Key> keyFromName(const std::string& name);
const char* keyName(Key key);

// The buttons of a game controller in its standard layout (A at the bottom of the face
// buttons). The four Stick values are the left stick pushed past half way, read as buttons.
enum class PadButton {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
    StickLeft, StickRight, StickUp, StickDown, Count
};
// Sticks run from -1 to 1 (right and down positive), triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class PointerPhase { Press, Release, Move };

struct PointerEvent {
    PointerPhase phase;
    Vec2 position;  // window pixels, origin top left
    int pointer = 0;
};

class Input {
public:
    bool getKey(Key k) const { return held_[index(k)]; }
    bool getKeyDown(Key k) const { return down_[index(k)]; }
    bool getKeyUp(Key k) const { return up_[index(k)]; }

    // Every controller plugged in counts as the one pad.
    bool getPadButton(PadButton b) const { return padHeld_[index(b)]; }
    bool getPadButtonDown(PadButton b) const { return padDown_[index(b)]; }
    bool getPadButtonUp(PadButton b) const { return padUp_[index(b)]; }
    // Whether a key or pad button went down or up this frame: most frames none did, and a
    // control that only reacts to changes has nothing to look at.
    bool anyButtonChanged() const { return buttonChanged_; }
    float padAxis(PadAxis a) const { return axes_[static_cast<std::size_t>(a)]; }

    void queueKey(Key k, bool pressed) { keyQueue_.push_back({k, pressed}); }
    void queuePadButton(PadButton b, bool pressed) { padQueue_.push_back({b, pressed}); }
    // `value` is clamped to the axis's range.
    void queuePadAxis(PadAxis a, float value) { axisQueue_.push_back({a, value}); }
    void queuePointer(PointerEvent e) { pointerQueue_.push_back(e); }

    // The UI's hit testing: receives each pointer event of the frame in order.
    void setPointerHandler(std::function<void(const PointerEvent&)> fn) { pointerHandler_ = std::move(fn); }
    // The size of the screen the pointer moves on, in the pixels of its positions; the window
    // keeps it current.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    // Frame step 1. Nothing queued after a frame without a change leaves every state as it is
    // (the stick's directions too, as the axes have not moved): most frames.
    void beginFrame() {
        if (buttonChanged_ || !keyQueue_.empty() || !padQueue_.empty() || !axisQueue_.empty() || !pointerQueue_.empty())
            takeEvents();
    }

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static std::size_t index(PadButton b) { return static_cast<std::size_t>(b); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
    static constexpr std::size_t kAxes = static_cast<std::size_t>(PadAxis::Count);
    struct KeyEvent { Key key; bool pressed; };
    struct PadEvent { PadButton button; bool pressed; };
    struct AxisEvent { PadAxis axis; float value; };
    void takeEvents();
    void takePadEvents();

    std::array<bool, kKeys> held_{}, down_{}, up_{};
    bool buttonChanged_ = false;  // some down_, up_, padDown_ or padUp_ is set
    std::vector<KeyEvent> keyQueue_;
    std::array<bool, kPadButtons> padHeld_{}, padDown_{}, padUp_{};
    std::array<float, kAxes> axes_{};
    std::vector<PadEvent> padQueue_;
    std::vector<AxisEvent> axisQueue_;
    std::vector<PointerEvent> pointerQueue_;
    std::function<void(const PointerEvent&)> pointerHandler_;
    Vec2 screenSize_{1280, 720};
};

}  // namespace eng

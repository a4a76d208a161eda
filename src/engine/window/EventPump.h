#pragma once
// Takes the window's events: keys, gamepads and the pointer (mouse and touch) go to Input's
// queues, F11 and Alt+Enter toggle fullscreen, closing the window asks the application to
// quit, and the window's focus is followed. Pointer positions are in drawable pixels, origin
// top left, the space the renderer lays the UI out in.

#include "engine/window/Gamepads.h"

namespace eng {

class Input;
class Application;
class Window;
class Log;

class EventPump {
public:
    EventPump(Window& window, Input& input, Application& app, Log& log)
        : window_(window), input_(input), app_(app), gamepads_(log) {}
    // Takes every pending event; returns false once the window was closed.
    bool pump();
    // The window has the keyboard's focus and is not minimised.
    bool inFront() const { return focused_ && !minimised_; }
    const Gamepads& gamepads() const { return gamepads_; }

private:
    Window& window_;
    Input& input_;
    Application& app_;
    Gamepads gamepads_;
    bool mouseDown_ = false;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace eng

#pragma once
// Takes the window's events: keys and the pointer (mouse and touch) go to Input's queues,
// F11 toggles fullscreen, closing the window asks the application to quit. Pointer positions
// are in drawable pixels, origin top left, the space the renderer lays the UI out in.

namespace eng {

class Input;
class Application;
class Window;

class EventPump {
public:
    EventPump(Window& window, Input& input, Application& app) : window_(window), input_(input), app_(app) {}
    // Takes every pending event; returns false once the window was closed.
    bool pump();

private:
    Window& window_;
    Input& input_;
    Application& app_;
    bool mouseDown_ = false;
};

}  // namespace eng

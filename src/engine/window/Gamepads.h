#pragma once
// The game controllers plugged in, through SDL's game controller API (so any pad SDL knows
// reads in the standard layout): each is opened when it arrives and closed when it leaves, and
// its buttons and axes go to Input, where every pad counts as the one pad.

#include <map>

union SDL_Event;

namespace eng {

class Input;
class Log;

class Gamepads {
public:
    explicit Gamepads(Log& log);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes a controller event (true) or leaves the event alone (false).
    bool handle(const SDL_Event& e, Input& input);
    int connected() const { return int(open_.size()); }

private:
    Log& log_;
    bool ready_ = false;
    // By joystick instance id.
    std::map<int, void*> open_;
};

}  // namespace eng

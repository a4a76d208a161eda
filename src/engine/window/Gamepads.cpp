/*
 * Opens and closes controllers as SDL announces them, and translates their buttons and axes into
 * the engine's own codes for Input's queues. The map of open pads owns the SDL handles: an entry
 * is made on arrival, and its handle is closed on removal or in the destructor. Button and axis
 * events are forwarded without looking at which pad sent them.
 */
#include "engine/window/Gamepads.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// A button without a case here yields nothing; handle() then queues nothing but still reports the
// event as taken.
std::optional<PadButton> buttonOf(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
    }
}

std::optional<PadAxis> axisOf(Uint8 a) {
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return std::nullopt;
    }
}

}  // namespace

Gamepads::Gamepads(Log& log) : log_(log) {
    // A failure is only logged, and the object stays usable with no pads open. The result is kept
    // so that the destructor ends the subsystem only if it was started here.
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) log_.warning(std::string("no gamepads: ") + SDL_GetError());
}

Gamepads::~Gamepads() {
    // Pads are closed before the subsystem that they belong to is shut down.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // For an added device `which` is a device index, good only for opening it. The removal
        // event carries the instance id instead, which is why the map is keyed by that id.
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) {
            log_.warning(std::string("a gamepad could not be opened: ") + SDL_GetError());
            return true;
        }
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (open_.count(id)) {
            // SDL counts opens per controller, so this close gives back only the extra reference
            // and the pad already in the map stays open.
            SDL_GameControllerClose(pad);  // SDL reports a pad present at start-up twice
            return true;
        }
        open_[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        log_.info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const auto it = open_.find(e.cdevice.which);
        // A device that was never opened, for instance because opening failed, has nothing to
        // close or release.
        if (it == open_.end()) return true;
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        open_.erase(it);
        log_.info("Gamepad disconnected");
        // A pad pulled out mid-move lets go of everything it held.
        for (int b = 0; b < int(PadButton::StickLeft); ++b) input.queuePadButton(PadButton(b), false);
        // Axes return to 0, their rest position, since no further motion event will come from the
        // removed pad to bring them back.
        for (int a = 0; a < int(PadAxis::Count); ++a) input.queuePadAxis(PadAxis(a), 0);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto b = buttonOf(e.cbutton.button)) input.queuePadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // Scales SDL's 16-bit value so that 32767 becomes 1 and 16384 about 0.5.
        if (auto a = axisOf(e.caxis.axis)) input.queuePadAxis(*a, e.caxis.value / 32767.0f);
        return true;
    default: return false;
    }
}

}  // namespace eng

/*
 * Drains SDL's event queue and sorts each event to whoever needs it: keys and pointers to Input's
 * queues, quitting to the application, fullscreen keys to the window, and whatever is left to the
 * gamepads. Mouse and touch positions arrive in different units and are both brought to drawable
 * pixels here. Button, focus and minimised state live in the pump, so they carry over from one
 * call to the next.
 */
#include "engine/window/EventPump.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"

namespace eng {

namespace {

// Works on keycodes, which follow the keyboard layout's letters rather than physical positions.
// Both Enter keys give Return, so Alt with the keypad's Enter toggles fullscreen too. A key not
// listed yields nothing and is dropped by pump().
std::optional<Key> keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_w: return Key::W;
    case SDLK_s: return Key::S;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    case SDLK_j: return Key::J;
    case SDLK_l: return Key::L;
    case SDLK_z: return Key::Z;
    case SDLK_x: return Key::X;
    default: return std::nullopt;
    }
}

// Mouse is pointer 0; touches follow from 1 on, by finger.
int touchPointer(SDL_FingerID finger) { return 1 + int(finger & 0xffff); }

}  // namespace

bool EventPump::pump() {
    bool open = true;
    // Ratio and size are read once per call, so a resize taken in the loop below affects pointer
    // scaling from the next call on.
    const float ratio = window_.pixelRatio();
    const Vec2 size = window_.drawableSize();
    input_.setScreenSize(size);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // Quitting does not leave the loop: the remaining events are still delivered before
            // false is returned.
            app_.quit();
            open = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events. Skipping them gives Input one press per
            // hold and keeps a held F11 from flipping fullscreen back and forth.
            if (e.key.repeat) break;
            if (auto k = keyOf(e.key.keysym.sym)) {
                input_.queueKey(*k, e.type == SDL_KEYDOWN);
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                if (e.type == SDL_KEYDOWN && (*k == Key::F11 || (*k == Key::Return && alt))) window_.toggleFullscreen();
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
            default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            // Mouse positions come in window coordinates: with a ratio of 2, a click at (100, 50)
            // is queued as (200, 100).
            input_.queuePointer({mouseDown_ ? PointerPhase::Press : PointerPhase::Release,
                                 {float(e.button.x) * ratio, float(e.button.y) * ratio}, 0});
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so hovering queues nothing.
            if (mouseDown_) input_.queuePointer({PointerPhase::Move, {float(e.motion.x) * ratio, float(e.motion.y) * ratio}, 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Press
                                       : e.type == SDL_FINGERUP ? PointerPhase::Release
                                                                : PointerPhase::Move;
            // SDL gives finger positions as shares of the window, so they scale by the drawable
            // size and not by the ratio: 0.5 across 1280 pixels is 640.
            input_.queuePointer({phase, {e.tfinger.x * size.x, e.tfinger.y * size.y}, touchPointer(e.tfinger.fingerId)});
            break;
        }
        default: gamepads_.handle(e, input_); break;
        }
    }
    return open;
}

}  // namespace eng

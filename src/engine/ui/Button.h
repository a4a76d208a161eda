#pragma once
// A UI button: clicks, and press and release for hold buttons. Hidden or non-interactable
// buttons ignore the pointer.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace eng {

class Button : public Behaviour {
public:
    bool interactable = true;
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};

    bool pressed() const { return pressed_; }
    // False when the button is hidden or not interactable.
    bool accepts() const;

    // The pointer, as the UI delivers it; each returns whether the button took it.
    bool pointerDown();
    bool pointerUp(bool inside = true);
    bool click();

    void onDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace eng

#pragma once
// A UI button: clicks, and press and release for hold buttons. Hidden or non-interactable
// buttons ignore the pointer; every press is followed by one release.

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

    // A press ends with its button: hidden or disabled while held, the button is let go
    // (onRelease, no click), so that a hold never outlasts what the player can see and let go.
    void onDisable() override;

private:
    bool pressed_ = false;
};

}  // namespace eng

/*
 * Turns pointer input into press, release and click events, run through the world's guard.
 * pressed_ links the calls: pointerUp and onDisable both clear it before they invoke onRelease, so
 * one press is not released twice.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

bool Button::accepts() const { return alive() && interactable && isActiveAndEnabled(); }

bool Button::pointerDown() {
    if (!accepts()) return false;
    pressed_ = true;
    gameObject().world().guard(*this, "onPress", [&] { onPress.invoke(); });
    return true;
}

bool Button::pointerUp(bool inside) {
    if (!pressed_) return false;
    pressed_ = false;
    gameObject().world().guard(*this, "onRelease", [&] { onRelease.invoke(); });
    // Asked again after onRelease, whose handler may have hidden or disabled the button.
    if (inside && accepts()) gameObject().world().guard(*this, "onClick", [&] { onClick.invoke(); });
    return true;
}

void Button::onDisable() {
    if (!pressed_) return;
    pressed_ = false;
    gameObject().world().guard(*this, "onRelease", [&] { onRelease.invoke(); });
}

bool Button::click() {
    if (!accepts()) return false;
    gameObject().world().guard(*this, "onClick", [&] { onClick.invoke(); });
    return true;
}

}  // namespace eng

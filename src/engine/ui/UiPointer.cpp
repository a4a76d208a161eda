/*
 * Turns pointer events into button and slider calls. A press looks up the topmost element and
 * stores the control it reaches under the pointer's id; moves and the release then go to that
 * control, wherever the pointer is. Each lookup lays the UI out anew, so it sees the elements as
 * they stand at that moment.
 */
#include "engine/ui/UiPointer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace eng {

namespace {

bool takesPointer(const GameObject& o) {
    if (auto* b = o.getComponent<Button>(); b && b->enabled()) return true;
    if (auto* s = o.getComponent<Slider>(); s && s->enabled()) return true;
    if (auto* i = o.getComponent<Image>(); i && i->enabled() && i->raycastTarget) return true;
    return false;
}

}  // namespace

GameObject* UiPointer::topmost(Vec2 position) const {
    // Layout counts y from the bottom: on a screen 720 high, a pointer at y 100 is tested at 620.
    const Vec2 p{position.x, screen_.y - position.y};
    const auto elements = layoutUi(world_, screen_);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->screen.contains(p) && takesPointer(*it->object)) return it->object;
    return nullptr;
}

void UiPointer::drag(Slider& slider, Vec2 position) const {
    if (!slider.interactable || !slider.isActiveAndEnabled()) return;
    for (const UiElement& e : layoutUi(world_, screen_))
        if (e.object == &slider.gameObject() && e.screen.width > 0) {
            // A slider 200 pixels wide starting at x 100, with the pointer at 150, gives 0.25;
            // beyond either end it holds the limit.
            const float t = std::clamp((position.x - e.screen.x) / e.screen.width, 0.0f, 1.0f);
            slider.setValue(slider.minValue + (slider.maxValue - slider.minValue) * t);
            return;
        }
}

void UiPointer::handle(const PointerEvent& e) {
    switch (e.phase) {
    case PointerPhase::Press: {
        // A new press forgets the pointer's earlier capture, even when it hits nothing.
        captures_.erase(e.pointer);
        GameObject* hit = topmost(e.position);
        if (!hit) return;
        // The button on the element or on the nearest parent, as an icon inside a button.
        Capture c;
        for (GameObject* o = hit; o; o = o->parent()) {
            if (auto* b = o->getComponent<Button>(); b && b->enabled()) {
                if (b->pointerDown()) c.button = b;
                // A button that declines the press still ends the search, so no parent control
                // receives it.
                break;
            }
            if (auto* s = o->getComponent<Slider>(); s && s->enabled()) {
                c.slider = s;
                drag(*s, e.position);
                break;
            }
        }
        if (c.button || c.slider) captures_[e.pointer] = c;
        break;
    }
    case PointerPhase::Move: {
        auto it = captures_.find(e.pointer);
        if (it != captures_.end() && it->second.slider) drag(*it->second.slider, e.position);
        break;
    }
    case PointerPhase::Release: {
        auto it = captures_.find(e.pointer);
        if (it == captures_.end()) return;
        const Capture c = it->second;
        // The capture is copied and erased first, so it is already gone when pointerUp() runs.
        captures_.erase(it);
        if (Button* b = c.button.get()) {
            bool inside = false;
            // The topmost element may be a child of the button, so its parents count as inside
            // too.
            for (GameObject* o = topmost(e.position); o && !inside; o = o->parent()) inside = o == &b->gameObject();
            b->pointerUp(inside);
        }
        if (Slider* s = c.slider.get()) drag(*s, e.position);
        break;
    }
    }
}

}  // namespace eng

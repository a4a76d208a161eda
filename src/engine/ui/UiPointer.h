#pragma once
// The pointer on the UI: each press goes to the topmost element under it that takes the
// pointer (an image marked as a raycast target, a button or a slider). A button there is
// pressed; its release follows that pointer wherever it goes, and clicks when it ends inside.
// A slider there follows the pointer until release. Elements under the topmost one get
// nothing, as a panel hides what lies behind it.

#include <map>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace eng {

class World;
class Button;
class Slider;
class GameObject;

class UiPointer {
public:
    explicit UiPointer(World& world) : world_(world) {}

    // Screen size in pixels; pointer positions are in the same pixels, origin top left.
    void setScreen(Vec2 size) { screen_ = size; }
    void handle(const PointerEvent& e);

    // The element a pointer at `position` would reach, or null.
    GameObject* topmost(Vec2 position) const;

private:
    struct Capture {
        Ref<Button> button;
        Ref<Slider> slider;
    };
    void drag(Slider& slider, Vec2 position) const;

    World& world_;
    Vec2 screen_{1280, 720};
    std::map<int, Capture> captures_;
};

}  // namespace eng

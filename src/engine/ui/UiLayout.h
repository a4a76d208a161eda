#pragma once
// Where the UI is on screen: each canvas scaled from its reference resolution to the screen,
// and the visible elements in drawing order (canvases by sorting order, then each tree depth
// first, children over their parent). Drawing and pointer hit tests both read it.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class World;
class GameObject;
class Canvas;

// The canvas's scale: reference pixels to screen pixels, blending width and height matches
// geometrically so that a window twice as wide and twice as tall scales by two either way.
float canvasScale(const Canvas& canvas, Vec2 screen);

struct UiElement {
    GameObject* object;
    const Canvas* canvas;
    Rect screen;  // pixels, origin bottom left
    float scale;  // reference pixels to screen pixels
};

// Where a world point is on the screen, in pixels from the bottom left; none when it is not in
// front of the camera.
using WorldToScreen = std::function<std::optional<Vec2>(Vec3)>;

// Without `worldToScreen`, canvases anchored in the world are left out.
std::vector<UiElement> layoutUi(const World& world, Vec2 screen, const WorldToScreen& worldToScreen = {});

// The same into `elements`, emptied first; a caller that keeps the lists from frame to frame
// (the renderer) lays the UI out without allocating once they have room.
struct UiLayoutLists {
    std::vector<UiElement> elements;
    std::vector<Canvas*> canvases;
    std::vector<std::pair<Canvas*, GameObject*>> roots;
};
void layoutUi(const World& world, Vec2 screen, const WorldToScreen& worldToScreen, UiLayoutLists& lists);

// Where a world-anchored canvas stands, in reference pixels of a screen `full` wide and high:
// its pivot at `point`, moved as little as it takes to be whole on the screen.
Rect worldAnchoredRect(const GameObject& canvas, Vec2 point, Vec2 full);

}  // namespace eng

#pragma once
// Root of a UI tree; its elements are laid out in reference pixels and scaled to the window.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Behaviour {
public:
    Vec2 referenceResolution{1280, 720};
    // 0: match the width, 1: match the height, between: a blend.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    // Stands where its object stands in the world, as the first camera sees it (a speech
    // bubble over a character), instead of covering the screen: its own RectTransform gives
    // its size and puts its pivot at that point, in reference pixels, and it is kept whole on
    // the screen; it is not drawn while that point is off the screen. Drawn with the other
    // canvases by sortingOrder, so above the world.
    bool worldAnchored = false;
};

}  // namespace eng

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
};

}  // namespace eng

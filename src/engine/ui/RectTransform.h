#pragma once
// Layout of a UI element inside its parent's rectangle: anchors and pivot in 0..1 of the
// parent, position of the pivot relative to the anchors, and size, in reference pixels.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // origin bottom left, y up
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The element's rectangle given its parent's.
    Rect layout(const Rect& parent) const;
};

// The rectangle of `o` in reference pixels of its canvas, through the RectTransforms above it.
Rect worldRect(const GameObject& o, Vec2 canvasSize);

}  // namespace eng

#pragma once
// A sprite in the world (2D scenes): drawn at the object's placement, one world unit per
// `pixelsPerUnit` of the sprite's natural size.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"

namespace eng {

class SpriteRenderer : public Behaviour {
public:
    SpriteRef sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    float pixelsPerUnit = 100.0f;
};

}  // namespace eng

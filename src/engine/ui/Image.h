#pragma once
// A UI image: a sprite (or a colour alone), an override sprite that wins when set, a tint.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"

namespace eng {

class Image : public Behaviour {
public:
    SpriteRef sprite;
    SpriteRef overrideSprite;
    Color color = Color::white();
    // Rounded corners in reference pixels, for plain panels and buttons without a sprite.
    float cornerRadius = 0;
    bool raycastTarget = true;

    SpriteRef activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
};

}  // namespace eng

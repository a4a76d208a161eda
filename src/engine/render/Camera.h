#pragma once
// A camera: perspective for the jeep levels, orthographic for 2D scenes.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color background{0.53f, 0.75f, 0.93f, 1};
    float fogStart = 80.0f;
    float fogEnd = 400.0f;
    bool fog = true;
    int depth = 0;  // higher draws later
};

}  // namespace eng

#pragma once
// A directional light (the sun): it shines along the object's forward axis.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Light : public Behaviour {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    float ambient = 0.35f;
};

}  // namespace eng

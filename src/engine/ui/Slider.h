#pragma once
// A UI slider: a value between a minimum and a maximum.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {

class Slider : public Behaviour {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool interactable = true;
    Event<float> onValueChanged;

    void setValue(float v);
    float normalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }
};

}  // namespace eng

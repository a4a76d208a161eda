/*
 * Clamps the value between the limits, in either order, and notifies only on a change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace eng {

void Slider::setValue(float v) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (v == value) return;
    value = v;
    onValueChanged.invoke(v);
}

}  // namespace eng

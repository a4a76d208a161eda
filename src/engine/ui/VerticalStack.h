#pragma once
// Lines up the shown children of its object from `top` downwards, `spacing` reference pixels
// apart, so that a column of buttons that show by rule keeps no holes. Applied every frame.

#include "engine/core/Behaviour.h"

namespace eng {

class VerticalStack : public Behaviour {
public:
    float top = 0;        // anchored y of the first shown child
    float spacing = 100;  // from one child's anchored y to the next

    void start() override { arrange(); }
    void update() override { arrange(); }
    void arrange();
};

}  // namespace eng

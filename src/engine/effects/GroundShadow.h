#pragma once
// Keeps a shadow blob on the ground under a moving object: on its own object, a child of the
// object that casts it, it looks straight down from the parent once a frame (one ray against
// the fixed scenery) and lies just above what it finds, level, turned with the parent's
// heading. Over a drop deeper than `reach` it stays where its parent put it.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class GroundShadow : public Behaviour {
public:
    float reach = 6.0f;   // metres below the parent the ground is looked for
    float lift = 0.06f;   // metres above the ground, so that it does not flicker into it
    Vec3 offset;          // world metres along the ground, away from the sun

    void start() override { update(); }
    void update() override;
};

}  // namespace eng

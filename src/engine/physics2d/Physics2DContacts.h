#pragma once
// The step's contacts, told to the behaviours' contact hooks as enters, stays and exits.

#include "engine/physics2d/PhysicsWorld2DImpl.h"

namespace eng::physics2d {

// Compares the touching pairs with the last step's and delivers what changed, then the exits
// still pending.
void report(PhysicsWorld2D::Impl& w);
// Delivers the exits of pairs whose side left, and of any that leave meanwhile.
void deliverPending(PhysicsWorld2D::Impl& w);
// The same, inline: twice a step and once a frame, and nearly always with nothing to do.
inline void flushPending(PhysicsWorld2D::Impl& w) {
    if (!w.pending.empty()) deliverPending(w);
}

}  // namespace eng::physics2d

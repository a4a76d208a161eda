#pragma once
// The step's contacts, told to the behaviours' contact hooks as enters, stays and exits.

#include <vector>

#include "engine/physics3d/PhysicsWorld3DImpl.h"

namespace eng::physics3d {

// Delivers the last step's leftover exits, then compares the touching pairs with the last
// step's and delivers what changed, then the exits of colliders that left meanwhile.
void report(PhysicsWorld3D::Impl& w);
// Ends the pairs of colliders that left; wakes what they were holding up.
void sweepLeft(PhysicsWorld3D::Impl& w, std::vector<Contact>& ended);
// Delivers the exits of colliders that left during a report, and of any that leave meanwhile.
void flushLeft(PhysicsWorld3D::Impl& w);

}  // namespace eng::physics3d

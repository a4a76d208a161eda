#pragma once
// Forwards a state number from a scene binding (a button, an animation event) to the host.

#include "engine/core/Behaviour.h"

class ChangeState : public eng::Behaviour {
public:
    void ChangeState_(int i);
};

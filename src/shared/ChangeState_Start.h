#pragma once
// Tells the host that a menu is shown when its scene starts.

#include "engine/core/Behaviour.h"

class ChangeState_Start : public eng::Behaviour {
public:
    void start() override;
};

#pragma once
// A way of playing the sword game through the four on-screen controls only: given the time
// and where the character is, what it holds down this frame.

#include "engine/core/Math.h"

struct SwordControls {
    bool moveLeft = false, moveRight = false, swordLeft = false, swordRight = false;
    bool operator==(const SwordControls&) const = default;
};

class SwordPolicy {
public:
    virtual ~SwordPolicy() = default;
    // A fresh start (a respawn, or control back after a fade).
    virtual void restart(double now, eng::Vec2 at) = 0;
    virtual SwordControls decide(double now, eng::Vec2 at) = 0;
};

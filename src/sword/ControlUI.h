#pragma once
// The four press-and-hold flags of the on-screen controls, and the keys and gamepad buttons
// that hold them too (walking on A/D or the arrows, swinging on J/L or Z/X), which count only
// while the game is in play.

#include "engine/core/Behaviour.h"

namespace R57 {

class ControlUI : public eng::Behaviour {
public:
    bool MoveLeft = false;
    bool MoveRight = false;
    bool SwordLeft = false;
    bool SwordRight = false;

    // True on press, false on release.
    void MoveLeft_Pressed(bool pressed) { MoveLeft = pressed; }
    void MoveRight_Pressed(bool pressed) { MoveRight = pressed; }
    void SwordLeft_Pressed(bool pressed) { SwordLeft = pressed; }
    void SwordRight_Pressed(bool pressed) { SwordRight = pressed; }
    void ResetControls();

    // A key or button going down sets its flag, the last one of a flag letting go clears it.
    // Outside play the keys are ignored and the flags keep their values.
    void update() override;
};

}  // namespace R57

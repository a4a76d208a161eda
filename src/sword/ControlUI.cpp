#include "sword/ControlUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Binding.h"
#include "sword/MainMgr.h"

namespace R57 {

namespace {
using eng::Key;
using eng::PadButton;

struct Control {
    bool ControlUI::*flag;
    eng::Binding binding;
};

// Walking under one hand and swinging under the other, whichever hand walks: A/D with J/L,
// or the arrows with Z/X. On a gamepad the stick or d-pad walks, the shoulders or the X and B
// face buttons swing.
const Control kControls[] = {
    {&ControlUI::MoveLeft, {{Key::A, Key::Left}, {PadButton::DpadLeft, PadButton::StickLeft}}},
    {&ControlUI::MoveRight, {{Key::D, Key::Right}, {PadButton::DpadRight, PadButton::StickRight}}},
    {&ControlUI::SwordLeft, {{Key::J, Key::Z}, {PadButton::LeftShoulder, PadButton::X}}},
    {&ControlUI::SwordRight, {{Key::L, Key::X}, {PadButton::RightShoulder, PadButton::B}}},
};
}  // namespace

void ControlUI::ResetControls() { MoveLeft = MoveRight = SwordLeft = SwordRight = false; }

[[gnu::hot]] void ControlUI::update() {
    if (!MainMgr::CompareState(MAIN_STATE::GAME)) return;
    const eng::Input& in = eng::input();
    if (!in.anyButtonChanged()) return;
    for (const Control& c : kControls) {
        if (c.binding.pressed(in)) this->*c.flag = true;
        if (c.binding.released(in)) this->*c.flag = false;
    }
}

}  // namespace R57

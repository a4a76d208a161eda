#include "sword/ControlUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "sword/MainMgr.h"

namespace R57 {

void ControlUI::ResetControls() { MoveLeft = MoveRight = SwordLeft = SwordRight = false; }

void ControlUI::update() {
    if (!MainMgr::CompareState(MAIN_STATE::GAME)) return;
    const eng::Input& in = eng::input();
    if (in.getKeyDown(eng::Key::A)) MoveLeft = true;
    if (in.getKeyUp(eng::Key::A)) MoveLeft = false;
    if (in.getKeyDown(eng::Key::D)) MoveRight = true;
    if (in.getKeyUp(eng::Key::D)) MoveRight = false;
}

}  // namespace R57

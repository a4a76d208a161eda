/*
 * Leads the mini-game between menu, play and result by setting the state and asking MainUI for the
 * matching screen. The stage scene is requested in awake, and start opens the first menu. The
 * resets for a menu or a new game travel as callbacks to MainUI, which runs them at the middle of
 * its fade, so stage and character jump back out of sight.
 */
#include "sword/MainMgr.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "shared/SingleInstance.h"
#include "sword/CameraController.h"
#include "sword/DataMgr.h"
#include "sword/Dragon.h"
#include "sword/MainUI.h"
#include "sword/PlayerController.h"
#include "sword/SoundMgr.h"
#include "sword/StageMgr.h"

namespace R57 {

namespace {

PlayerController* controller() { return PlayerController::Instance.get(); }

}  // namespace

void MainMgr::awake() {
    // A duplicate stops here; otherwise the stage scene would be added twice.
    if (!claimSingleInstance(Instance, *this)) return;
    eng::scenes().loadScene(kStageScene, eng::LoadMode::Additive);
}

void MainMgr::start() { Game_Init(); }

void MainMgr::Game_Init() {
    if (mainUI) mainUI->Init();
    else eng::log().error("MainMgr: mainUI is not set");
    state = MAIN_STATE::MENU;
    SoundMgr::Play_Bgm(Clips::BGM);
}

void MainMgr::Game_Play() {
    if (mainUI) mainUI->Show_GameView();
    state = MAIN_STATE::GAME;
    // Respawning does not wait for the fade's middle: control is on as soon as this returns.
    if (PlayerController* pc = controller()) pc->RespawnPlayer();
}

void MainMgr::Game_Menu() {
    state = MAIN_STATE::MENU;
    // Control goes off at once, before the fade, while the reset waits for its middle.
    if (PlayerController* pc = controller()) pc->setUseControl(false);
    if (!mainUI) return;
    mainUI->Show_MenuView([] {
        if (StageMgr::Instance) StageMgr::Instance->Reset(false);
        if (PlayerController* pc = controller()) pc->ResetPlayer(false);
    });
}

void MainMgr::Game_Over() {
    // A repeated call while the result state holds is dropped, so the shake and the popup happen
    // once.
    if (CompareState(MAIN_STATE::RESULT)) return;
    eng::log().info("游戏通关");
    state = MAIN_STATE::RESULT;
    if (CameraController::Instance) CameraController::Instance->Shake(1.0f, 0.25f, false);
    // The lambda holds its own Ref and tests it after the wait, as the screen may be gone by then.
    eng::Ref<MainUI> ui = mainUI;
    DelayCall(1.0f, [ui] {
        if (ui) ui->Show_ResultView();
    });
}

void MainMgr::Game_New() {
    state = MAIN_STATE::NONE;
    if (!mainUI) return;
    mainUI->Show_MenuView([] {
        DataMgr::GameStage = 1;
        if (Dragon::Instance) Dragon::Instance->Reset();
        PlayerController* pc = controller();
        if (pc) pc->ResetPlayer(true);
        // ResetPlayer leaves the control flag alone, so it is cleared separately.
        if (pc) pc->setUseControl(false);
        if (StageMgr::Instance) StageMgr::Instance->Reset(false);
    });
}

void MainMgr::DelayCall(float delay, std::function<void()> callback) { startSequence(delayed(delay, std::move(callback))); }

// The callback is taken by value so that it lives in the coroutine's frame across the wait.
eng::Sequence MainMgr::delayed(float delay, std::function<void()> callback) {
    co_await eng::wait(delay);
    if (callback) callback();
}

}  // namespace R57

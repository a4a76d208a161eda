#include "sword/MainUI.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "shared/Constant.h"
#include "shared/HostCalls.h"
#include "sword/MainMgr.h"
#include "sword/PlayerController.h"
#include "sword/SoundMgr.h"
#include "sword/StageMgr.h"
#include "sword/Sword.h"
#include "sword/TransitionItem.h"

namespace R57 {

namespace {

void showOnly(const std::vector<eng::Ref<eng::GameObject>>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (eng::GameObject* o = list[i].get()) o->setActive(static_cast<int>(i) == index);
}

MainMgr* flow() {
    MainMgr* m = MainMgr::Instance.get();
    if (!m) eng::log().error("MainUI: no MainMgr in the scene");
    return m;
}

}  // namespace

void MainUI::awake() { Instance = this; }

void MainUI::onDestroy() { setPaused(false); }

void MainUI::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Game time at 0 holds the physics, the sword's motor, the fades and every timed step
    // where they are; the control flags are not applied meanwhile (PlayerController).
    eng::time().setTimeScale(paused ? 0.0f : 1.0f);
    eng::audio().setPaused(paused);
}

void MainUI::Init() {
    if (transition) transition->Hide(nullptr);
    Show_View(MAIN_VIEW::MENU);
    Show_Popup(MAIN_POPUP::NONE);
}

void MainUI::Show_View(MAIN_VIEW view) {
    showOnly(views, static_cast<int>(view));
    if (view == MAIN_VIEW::MENU) reportState(HostState::Menu);
}

void MainUI::Show_Popup(MAIN_POPUP popup) {
    showOnly(popups, static_cast<int>(popup));
    setPaused(popup == MAIN_POPUP::PAUSED);
    if (popup == MAIN_POPUP::RESULT) reportState(HostState::Over);
    else if (popup == MAIN_POPUP::TRANSFER) reportState(HostState::Transfer);
}

void MainUI::underTransition(std::function<void()> middle) {
    // A fade runs in game time: leaving the paused popup for another screen starts the clock
    // again, and the popup closes at the fade's middle as every popup does.
    setPaused(false);
    if (TransitionItem* t = transition.get()) {
        t->Show(std::move(middle), nullptr);
        return;
    }
    // A screen without its fade still changes, at once.
    eng::log().error("MainUI: transition is not set");
    middle();
}

void MainUI::Show_MenuView(std::function<void()> callback) {
    eng::Ref<MainUI> self(this);
    underTransition([self, callback = std::move(callback)] {
        if (self) {
            self->Show_View(MAIN_VIEW::MENU);
            self->Show_Popup(MAIN_POPUP::NONE);
        }
        if (callback) callback();
    });
}

void MainUI::Show_GameView() {
    eng::Ref<MainUI> self(this);
    underTransition([self] {
        if (!self) return;
        self->Show_View(MAIN_VIEW::GAME);
        self->Show_Popup(MAIN_POPUP::NONE);
    });
}

void MainUI::Show_ResultView() {
    eng::Ref<MainUI> self(this);
    underTransition([self] {
        if (self) self->Show_Popup(MAIN_POPUP::RESULT);
    });
}

void MainUI::Button_Clicked(const std::string& name) {
    SoundMgr::Play_OneShot(Clips::CLICK);
    if (name == "Start") {
        if (MainMgr* m = flow()) m->Game_Play();
    } else if (name == "Home") {
        if (MainMgr* m = flow()) m->Game_Menu();
    } else if (name == "NewGame") {
        if (MainMgr* m = flow()) m->Game_New();
    } else if (name == "Reset") {
        if (PlayerController* pc = PlayerController::Instance.get()) pc->ReturnToCheckPoint();
    } else if (name == "Transfer") {
        Show_Popup(MAIN_POPUP::TRANSFER);
    } else if (name == "TransferCancel") {
        Show_Popup(MAIN_POPUP::NONE);
    } else if (name == "TransferReward") {
        // The popup stays open while the video plays and when it fails.
        eng::Ref<MainUI> self(this);
        requestRewardedVideo([self] {
            if (self) self->Show_Popup(MAIN_POPUP::NONE);
            if (StageMgr::Instance) StageMgr::Instance->Next_CheckPoint();
        });
    }
}

void MainUI::Update_Infos() {
    if (!text_Length) return;
    const PlayerController* pc = PlayerController::Instance.get();
    const Sword* sword = pc ? pc->sword.get() : nullptr;
    if (sword) text_Length->text = std::to_string(sword->length);
}

void MainUI::Change_State(int state) { reportState(state); }

void MainUI::Play_Sound() { SoundMgr::Play_OneShot(Clips::CLICK); }

void MainUI::ReturnHome() { eng::scenes().loadScene(kHomeScene); }

}  // namespace R57

/*
 * Runs the end of a stage once a collider touches an armed trigger. The contact handler takes the
 * shared StageMgr guard and disarms the trigger, then a timed sequence drives the dragon, the
 * player and the stage change. The sequence looks its singletons up again after a wait, since they
 * may be gone by then. The guard is released on the last-stage branch or in the transition's end
 * callback.
 */
#include "sword/SwordTrigger.h"

#include "engine/core/Engine.h"
#include "sword/Dragon.h"
#include "sword/MainMgr.h"
#include "sword/MainUI.h"
#include "sword/PlayerController.h"
#include "sword/StageMgr.h"
#include "sword/Sword.h"
#include "sword/TransitionItem.h"

namespace R57 {

namespace {
constexpr float kLineDelay = 0.5f;
constexpr float kVerdictDelay = 1.0f;
constexpr float kFireTime = 1.5f;

void setControl(bool on) {
    if (PlayerController::Instance) PlayerController::Instance->setUseControl(on);
}
}  // namespace

void SwordTrigger::onTriggerEnter2D(eng::Collider2D&) {
    if (!activaed) return;
    StageMgr* stages = StageMgr::Instance.get();
    if (!stages) return;
    // Another end sequence runs: this trigger stays armed.
    if (stages->stage_Completed) return;
    // Taken before the sequence starts, so another contact during its waits returns above instead
    // of starting a second sequence.
    stages->stage_Completed = true;
    activaed = false;
    if (PlayerController::Instance) PlayerController::Instance->HoldControlForVerdict();
    DoEndSequence();
}

void SwordTrigger::DoEndSequence() { startSequence(EndSequence()); }

eng::Sequence SwordTrigger::EndSequence() {
    co_await eng::wait(kLineDelay);
    if (Dragon::Instance) {
        Dragon::Instance->Show_Dialog(dialog);
        Dragon::Instance->Set_EyeScale(eyeScale);
    }
    setControl(false);
    co_await eng::wait(kVerdictDelay);

    StageMgr* stages = StageMgr::Instance.get();
    // The stage whose number equals the count is the last: with a count of 5, activeStage 5 ends
    // the game and skips the fire and the transition.
    if (stages && stages->activeStage == stages->stageCount()) {
        if (MainMgr::Instance) MainMgr::Instance->Game_Over();
        stages->stage_Completed = false;
        co_return;
    }
    if (Dragon::Instance) {
        Dragon::Instance->Set_Fire(true);
        Dragon::Instance->Hide_Dialog();
    }
    co_await eng::wait(kFireTime);

    // Captures nothing and finds the singletons when it runs, so the callback does not need this
    // trigger to be alive.
    auto middle = [] {
        if (Dragon::Instance) Dragon::Instance->Set_Fire(false);
        if (PlayerController* pc = PlayerController::Instance.get()) {
            pc->RespawnPlayer();
            if (pc->sword) pc->sword->Grow();
        }
        if (StageMgr::Instance) StageMgr::Instance->Next_Stage();
    };
    auto end = [] {
        setControl(true);
        if (StageMgr::Instance) StageMgr::Instance->stage_Completed = false;
    };
    if (MainUI::Instance && MainUI::Instance->transition) {
        MainUI::Instance->transition->Show(middle, end);
    } else {
        // Without a screen the stage still goes on, at once.
        middle();
        end();
    }
}

}  // namespace R57

#pragma once
// A player for a whole run of the sword game, headless: from "Start" on the menu to the result
// popup, through the four on-screen control flags only (no teleport, no transfer, no cheat),
// following a policy. It plays each stage from the start checkpoint to the dragon's room,
// waits out the dragon's end sequence, and goes on until the last stage has ended the game or
// a stage has taken too long. Used by the tests that the course asks for each blade and can be
// cleared, and by the benchmark of a run's headless cost.

#include <functional>
#include <string>
#include <vector>

#include "SwordCoursePolicy.h"
#include "SwordPolicy.h"
#include "engine/core/Engine.h"
#include "sword/ControlUI.h"
#include "sword/MAIN_POPUP.h"
#include "sword/MainMgr.h"
#include "sword/MainUI.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/StageMgr.h"

struct SwordRunResult {
    bool finished = false;                 // the result popup is open
    std::vector<double> stageSeconds;      // game time of each stage, from control to a sword trigger
    double gameSeconds = 0;                // from "Start" to the result popup, or to giving up
    long frames = 0;
    std::string stuckAt;                   // where the run gave up, when it did
    int stagesCleared() const { return static_cast<int>(stageSeconds.size()); }
};

class SwordRunBot {
public:
    // `frame` runs one engine frame. Gives up after `limit` seconds of game time in one stage.
    static SwordRunResult play(eng::Engine& engine, const std::function<void()>& frame, double limit = 120) {
        SwordCoursePolicy skilled;
        return play(engine, frame, skilled, limit);
    }

    static SwordRunResult play(eng::Engine& engine, const std::function<void()>& frame, SwordPolicy& policy,
                               double limit) {
        SwordRunResult result;
        R57::MainUI::Instance->Button_Clicked("Start");
        const double runStart = engine.time().time();
        double playStart = runStart;
        bool wasControlled = false, wasCompleted = false;
        while (!resultShown()) {
            R57::PlayerController& pc = *R57::PlayerController::Instance;
            const double now = engine.time().time();
            const eng::Vec3 at = pc.player->transform().position();
            const bool completed = R57::StageMgr::Instance->stage_Completed;
            const bool controlled = pc.getUseControl() && !completed;
            if (controlled && !wasControlled) {
                policy.restart(now, {at.x, at.y});
                playStart = now;
            }
            // A sword trigger took the character: the stage is played.
            if (completed && !wasCompleted) result.stageSeconds.push_back(now - playStart);
            wasControlled = controlled;
            wasCompleted = completed;
            if (controlled && now - playStart > limit) {
                result.stuckAt = "stage " + std::to_string(R57::StageMgr::Instance->activeStage) + " at x = " +
                                 std::to_string(at.x) + ", y = " + std::to_string(at.y);
                press({});
                result.gameSeconds = now - runStart;
                return result;
            }
            press(controlled ? policy.decide(now, {at.x, at.y}) : SwordControls{});
            frame();
            ++result.frames;
        }
        press({});
        result.finished = true;
        result.gameSeconds = engine.time().time() - runStart;
        return result;
    }

    static bool resultShown() {
        const R57::MainUI* ui = R57::MainUI::Instance.get();
        const auto result = static_cast<std::size_t>(R57::MAIN_POPUP::RESULT);
        return ui && ui->popups.size() > result && ui->popups[result] && ui->popups[result]->activeInHierarchy();
    }

    static void press(const SwordControls& c) {
        R57::ControlUI& ui = *R57::PlayerController::Instance->control;
        ui.MoveLeft_Pressed(c.moveLeft);
        ui.MoveRight_Pressed(c.moveRight);
        ui.SwordLeft_Pressed(c.swordLeft);
        ui.SwordRight_Pressed(c.swordRight);
    }
};

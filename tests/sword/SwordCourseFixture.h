#pragma once
// The sword game booted as the application opens it: the start-up services, the screen
// "Main" and the course "Stage" on top of it, stepped at a fixed 1/60 s.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/EngineFixture.h"
#include "sword/CheckPointItem.h"
#include "sword/DataMgr.h"
#include "sword/Dragon.h"
#include "sword/MainMgr.h"
#include "sword/MainUI.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/StageMgr.h"
#include "sword/Sword.h"
#include "sword/SwordTrigger.h"

class SwordCourseFixture : public EngineFixture {
protected:
    // `stages` unlocked in this run of the app, as earlier visits would leave it.
    void openGame(int stages = 1) {
        R57::DataMgr::GameStage = stages;
        bootGame("Main");
        frames(6);
        ASSERT_TRUE(R57::StageMgr::Instance) << "the course is loaded on top of the screen";
    }
    ~SwordCourseFixture() override { R57::DataMgr::GameStage = 1; }

    void click(const std::string& name) { R57::MainUI::Instance->Button_Clicked(name); }
    R57::StageMgr& stages() { return *R57::StageMgr::Instance; }
    R57::PlayerController& controller() { return *R57::PlayerController::Instance; }
    R57::Sword& sword() { return *controller().sword; }
    R57::Dragon& dragon() { return *R57::Dragon::Instance; }
    R57::SwordTrigger& trigger(std::size_t i) { return *dragon().triggers.at(i); }
    eng::Vec3 playerAt() { return controller().player->transform().position(); }
    eng::Vec3 aboveDragon() { return dragon().transform().position() + eng::Vec3(0, 6, 0); }
    bool shown(eng::GameObject* o) { return o && o->activeInHierarchy(); }
    bool resultShown() {
        const auto& popups = R57::MainUI::Instance->popups;
        return popups.size() > 1 && shown(popups[1].get());
    }
    int logCount(const std::string& text) {
        const auto& lines = engine->log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const eng::LogLine& l) { return l.text.find(text) != std::string::npos; }));
    }
    // Game seconds, frame by frame, until `done` holds; -1 when it does not within `limit`.
    template <class Done>
    double secondsUntil(Done done, double limit = 10) {
        const double from = engine->time().time();
        while (engine->time().time() - from < limit) {
            if (done()) return engine->time().time() - from;
            frames(1);
        }
        return -1;
    }
    // Play started and the fade over: the character is alive at the start, control on.
    void startPlaying() {
        click("Start");
        frames(60);
    }
    // Puts the character down at `at` with its motion stopped, as a test may and the bot may not.
    void putPlayer(eng::Vec3 at) {
        controller().player->transform().setPosition(at);
        controller().player->rigidBody->setVelocity({0, 0});
    }
    void expectNear(eng::Vec3 got, eng::Vec3 want, const std::string& what, float tol = 1e-3f) {
        EXPECT_NEAR(got.x, want.x, tol) << what;
        EXPECT_NEAR(got.y, want.y, tol) << what;
    }
    // The character steps into the first sword trigger: the end sequence starts at once.
    void touchGoal() {
        R57::SwordTrigger& goal = trigger(0);
        putPlayer(goal.transform().position());
        frames(2);
        ASSERT_TRUE(stages().stage_Completed) << "the trigger took the character";
    }
};

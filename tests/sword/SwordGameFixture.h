#pragma once
// The sword game opened as the main menu opens it: its screen, then the course on top.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "sword/DataMgr.h"
#include "sword/MainMgr.h"
#include "sword/MainUI.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/Sword.h"

class SwordGame : public EngineFixture {
protected:
    // On a device the host answers videos, or never; elsewhere a video counts as watched.
    // `throwingHostCall`, on a device: the host method that throws whenever it is called.
    void open(bool onDevice = false, const std::string& throwingHostCall = "") {
        // What outlives a visit lives as long as the process: each test starts as a new one.
        R57::DataMgr::GameStage = 1;
        R57::DataMgr::tutorial = -1;
        if (onDevice) {
            freshEngine({.testMode = false});
            engine->app().setPlatform(eng::Platform::Android);
            auto scripted = std::make_unique<eng::ScriptedHost>();
            host = scripted.get();
            if (!throwingHostCall.empty()) scripted->throwOn(throwingHostCall);
            engine->host().setApi(std::move(scripted));
        }
        openScene("Main");
        frames(3);
    }

    eng::GameObject& at(const std::string& path) {
        eng::GameObject* o = engine->world().findByPath(path, true);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void click(const std::string& path) {
        auto* b = at(path).getComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << path;
        EXPECT_TRUE(b->click()) << path << " did not take the click";
    }
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    int hostCalls(const std::string& method, const std::string& firstArg = "") const {
        int n = 0;
        for (const auto& c : host->calls())
            n += c.method == method && (firstArg.empty() || (!c.args.empty() && c.args[0] == firstArg));
        return n;
    }
    int oneShots(const std::string& clip) {
        int n = 0;
        for (const auto& shot : at("SoundMgr/Sfx").getComponent<eng::AudioSource>()->oneShotsStarted()) n += shot->name == clip;
        return n;
    }

    R57::MainMgr& flow() { return *R57::MainMgr::Instance; }
    R57::MainUI& ui() { return *R57::MainUI::Instance; }
    R57::PlayerController& controller() { return *R57::PlayerController::Instance; }
    R57::PlayerActor& player() { return *controller().player; }
    R57::Sword& sword() { return *controller().sword; }

    eng::ScriptedHost* host = nullptr;
};

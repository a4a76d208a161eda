#pragma once
// The sword game in a real window, past its start and the fade: the window's events are taken
// by the game's event pump before each frame, as the window run does.

#include <gtest/gtest.h>

#include <memory>

#include "../sword/SwordGameFixture.h"
#include "engine/window/EventPump.h"
#include "screen/ScreenDevices.h"
#include "sword/ControlUI.h"

class SwordInWindow : public SwordGame {
protected:
    void SetUp() override {
        if (!screen_.openWindow(*engine)) GTEST_SKIP() << "no window can be opened here: " << engine->log().lines().back().text;
        pump_ = std::make_unique<eng::EventPump>(*screen_.window, engine->input(), engine->app(), engine->log());
        open();
        ui().Button_Clicked("Start");
        runFor(1.0);
    }
    void TearDown() override {
        pump_.reset();
        engine.reset();
        screen_.window.reset();
    }
    // Takes the window's events and runs the frame that reads them.
    void step(int n = 2) {
        for (int i = 0; i < n; ++i) {
            pump_->pump();
            engine->frame(kFrame);
        }
    }
    R57::ControlUI& controls() { return *controller().control; }

    ScreenDevices screen_;
    std::unique_ptr<eng::EventPump> pump_;
};

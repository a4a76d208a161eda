// The Trials screen, a trial's end with the next trial's offer, and the developers' console,
// drawn into a 1280x720 window: each dialog's buttons take the pointer where they are drawn.
// TRAILBLADE_TEST_SHOTS=DIR keeps each picture as a PNG for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/window/Window.h"
#include "rewards/TrialRun.h"
#include "screen/ScreenDevices.h"
#include "support/EngineFixture.h"

namespace {

// The tests call open themselves, since each may need its own run switches and these must be set
// before a window is attached to the engine.
class TrialsScreenTest : public EngineFixture {
protected:
    void open(const eng::RunSwitches& switches = {}) {
        // The engine is replaced first because the window and the renderer are then opened on that
        // new engine.
        freshEngine(switches);
        if (!screen_.openWindow(*engine)) GTEST_SKIP() << "no window can be opened here: " << engine->log().lines().back().text;
        ASSERT_TRUE(screen_.openRenderer(*engine)) << engine->log().lines().back().text;
    }
    void TearDown() override { screen_.close(engine); }
    void draw(const std::string& name) {
        engine->frame(kFrame);
        screen_.shoot("trials." + name);
    }
    // The button at `path` is drawn and is what the pointer reaches at its centre.
    void expectReachable(const std::string& path) {
        // Lays the UI out at the window's size, finds the object's own rectangle and asks the
        // pointer what lies on top at its centre, so a button hidden under another dialog fails
        // even though it exists.
        eng::GameObject* o = engine->world().find(path);
        ASSERT_NE(o, nullptr) << path;
        const eng::Vec2 screen = screen_.window->drawableSize();
        eng::UiPointer pointer(engine->world());
        pointer.setScreen(screen);
        for (const eng::UiElement& e : eng::layoutUi(engine->world(), screen))
            if (e.object == o) {
                // Layout rectangles count y from the bottom and the pointer from the top: in a 720
                // high window a button at y 100, 40 high, is probed at 720 - 120 = 600.
                const eng::Vec2 centre{e.screen.x + e.screen.width / 2, screen.y - (e.screen.y + e.screen.height / 2)};
                eng::GameObject* hit = pointer.topmost(centre);
                while (hit && !hit->getComponent<eng::Button>()) hit = hit->parent();
                EXPECT_EQ(hit, o) << path << " is covered by " << (hit ? hit->path() : "nothing");
                return;
            }
        ADD_FAILURE() << path << " is not laid out";
    }

    ScreenDevices screen_;
};

TEST_F(TrialsScreenTest, TheTipPopupAsksOverTheTrialsScreen) {
    open();
    // A skip or failed assertion inside open returns from open alone, so the test must stop here
    // itself.
    if (IsSkipped() || !screen_.renderer) return;
    bootGame("Trials");
    runFor(1.0);
    draw("screen");
    for (const char* tile : {"Canvas/Trials/Trial1", "Canvas/Trials/Trial5", "Canvas/Bonus/BonusLock", "Canvas/HomeButton"})
        expectReachable(tile);
    // The click is invoked on the component directly; the draw that follows runs a frame before
    // the dialog's buttons are probed.
    engine->world().find("Canvas/Bonus/BonusLock")->getComponent<eng::Button>()->click();
    draw("tip");
    expectReachable("Canvas/TipPopup/Dialog/ConfirmButton");
    expectReachable("Canvas/TipPopup/Dialog/CancelButton");
}

TEST_F(TrialsScreenTest, ATrialsEndOffersTheNextTrialOverItsResult) {
    open({.testMode = false});
    if (IsSkipped() || !screen_.renderer) return;
    engine->app().setPlatform(eng::Platform::Android);
    // The scripted host and the platform are in place before the game boots, so the trial starts
    // with them.
    auto host = std::make_unique<eng::ScriptedHost>();
    host->answer("getReward", "true");
    engine->host().setApi(std::move(host));
    bootGame("1");
    runFor(1.0);
    draw("driving");
    TrialRun& run = *engine->world().findObjectOfType<TrialRun>();
    // Reports the stops in index order instead of driving to them, which ends the trial; the wait
    // after it gives the offer time to appear.
    for (int i = 0; i < static_cast<int>(run.stops.size()); ++i) run.StopReached(i);
    runFor(3.5);
    draw("offer");
    const std::string offer = "RewardController/RewardCanvas_Landscape/NextTrialPanel/";
    for (const char* b : {"GetRewardButton", "DoubleRewardButton", "CloseBtn"}) expectReachable(offer + b);
    // The offer lies over the result panel, so it is closed before the result's own buttons are
    // probed.
    engine->world().find(offer + "CloseBtn")->getComponent<eng::Button>()->click();
    draw("result");
    for (const char* b : {"RetryButton", "TrialsButton"}) expectReachable(std::string("Canvas/CompletePanel/Dialog/") + b);
}

TEST_F(TrialsScreenTest, TheConsoleOpensOverTheGameInADeveloperRun) {
    open({.developer = true});
    if (IsSkipped() || !screen_.renderer) return;
    bootGame("Trials");
    runFor(0.5);
    engine->log().error("A line the developer wants to see");
    engine->input().queueKey(eng::Key::F12, true);
    frames(1);
    // The release is taken in by the frame that draw runs, one frame after the press.
    engine->input().queueKey(eng::Key::F12, false);
    draw("console");
    expectReachable("ConsoleDisplay/ConsolePanel/ClearButton");
    expectReachable("ConsoleDisplay/ConsolePanel/CloseButton");
}

}  // namespace

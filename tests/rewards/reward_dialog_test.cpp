/*
 * Exercises the reward dialog from the controller through the current orientation's canvas down to
 * its panels and close buttons, and then the timed hiding of reward props. The open helper builds
 * a scene whose parts can be left out one by one, and clears calls and log once it has started.
 * Tests then call the controller or canvas directly and compare host calls, error lines and object
 * state. Panel buttons only request a video; listeners fire when RewardSuccess reaches RewardNode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "rewards/GameReward.h"
#include "rewards/RewardCanvas.h"
#include "rewards/RewardController.h"
#include "rewards/RewardPanel.h"
#include "shared/Constant.h"
#include "shared/RewardNode.h"
#include "support/EngineFixture.h"

namespace {

// The defaults build the complete scene, so a test names only what it takes away: {.landscape =
// false} still has the portrait canvas with its backdrop, panels and close buttons.
struct Layout {
    bool portrait = true, landscape = true;  // which canvases exist
    bool backdrop = true, panels = true, closeButton = true;
};

class RewardDialogTest : public EngineFixture {
protected:
    // A device whose host answers getReward and getChannel, and a scene with the controller.
    void open(bool reward, const std::string& channel = "xiaomi", Layout layout = {}) {
        freshEngine({.testMode = false});
        engine->app().setPlatform(eng::Platform::Android);
        auto scripted = std::make_unique<eng::ScriptedHost>();
        // Kept for reading calls later; the engine owns the host after setApi, and every open
        // replaces the pointer along with the engine.
        host = scripted.get();
        host->answer("getReward", reward ? "true" : "false");
        host->answer("getChannel", channel);
        engine->host().setApi(std::move(scripted));
        // Layout is captured by copy because the scene list holds this builder beyond the current
        // call.
        engine->scenes().add("Dialogs", [layout] {
            eng::createObject("Constant").addComponent<Constant>();
            eng::createObject("RewardNode").addComponent<RewardNode>();
            eng::GameObject& root = eng::createObject("RewardController");
            root.addComponent<RewardController>();
            for (const char* name : {"RewardCanvas_Portrait", "RewardCanvas_Landscape"}) {
                // Skips the canvas as a whole, so its backdrop and panels are missing too.
                if (!(std::string(name) == "RewardCanvas_Portrait" ? layout.portrait : layout.landscape)) continue;
                eng::GameObject& c = eng::createObject(name, &root);
                auto& canvas = c.addComponent<RewardCanvas>();
                // This is the backdrop: it has the object name RewardPanel but carries no
                // RewardPanel component, unlike the panels created below.
                if (layout.backdrop) eng::createObject("RewardPanel", &c);
                if (!layout.panels) continue;
                // The duplicate name is deliberate. Indices 0 and 2 are both X with Y between
                // them, which shows whether a lookup by name reaches every match or stops at the
                // first.
                for (const char* panelName : {"X", "Y", "X"}) {
                    eng::GameObject& p = eng::createObject(panelName, &c);
                    p.addComponent<RewardPanel>();
                    if (layout.closeButton) eng::createObject("CloseBtn", &p);
                    canvas.rewardPanels.emplace_back(&p);
                }
            }
        });
        openScene("Dialogs");
        frames(1);
        // Start-up queries and messages are thrown away, so call lists and error counts begin at
        // zero with the test's own first action.
        host->clearCalls();
        engine->log().clearLines();
    }
    // Dereferences without a check, so it may be used only when the controller found a canvas; the
    // test without a landscape canvas reads currentCanvas itself.
    RewardCanvas& canvas() const { return *RewardController::Instance->currentCanvas; }
    eng::GameObject& panel(int i) const { return *canvas().rewardPanels[i]; }
    RewardPanel& rewardPanel(int i) const { return *panel(i).getComponent<RewardPanel>(); }
    eng::GameObject& closeButton(int i) const { return panel(i).transform().find("CloseBtn")->gameObject(); }
    // Unlike a plain count, this keeps the order of calls, and changeState stays in because the
    // tests check when a state is reported.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto& c : host->calls()) out.push_back(c.method + (c.args.empty() ? "" : " " + c.args[0]));
        return out;
    }
    // Counts exact matches logged as errors; the same text logged with another kind is ignored.
    int errorLines(const std::string& text) const {
        int n = 0;
        for (const auto& l : engine->log().lines()) n += l.kind == eng::LogKind::Error && l.text == text;
        return n;
    }
    eng::ScriptedHost* host = nullptr;
};

TEST_F(RewardDialogTest, APanelIsOfferedOnlyWithOffersOnAndNeverForState1OnVivo) {
    struct Row {
        bool reward;
        const char* channel;
        int state;
        std::optional<std::string> name;
        std::vector<std::string> calls;  // besides the channel query
        bool shown;
    };
    // Offers off, no panel name, or state 1 on vivo each leave the dialog closed, and the state
    // goes to the host at once. When a panel does open, no changeState is sent yet. The vivo row
    // with state 2 shows that the channel alone does not block a panel.
    const Row rows[] = {
        {false, "xiaomi", 5, "X", {"changeState 5"}, false},
        {true, "xiaomi", 3, std::nullopt, {"changeState 3"}, false},
        {true, "vivo", 1, "X", {"changeState 1"}, false},
        {true, "vivo", 2, "X", {}, true},
        {true, "oppo", 1, "X", {}, true},
    };
    for (const Row& r : rows) {
        open(r.reward, r.channel);
        EXPECT_EQ(RewardController::Instance->isReward, r.reward);
        RewardController::Instance->ChangeThePanelState(r.state, r.name);
        std::vector<std::string> seen;
        for (const std::string& c : calls())
            if (c != "getChannel") seen.push_back(c);
        EXPECT_EQ(seen, r.calls) << r.channel << " " << r.state;
        frames(1);
        // Both panels named X pop in, Y stays hidden; the backdrop comes with them.
        EXPECT_EQ(panel(0).activeSelf(), r.shown) << r.channel << " " << r.state;
        EXPECT_EQ(panel(2).activeSelf(), r.shown);
        EXPECT_FALSE(panel(1).activeSelf());
        EXPECT_EQ(canvas().backdrop()->activeSelf(), r.shown);
    }
    // A name that matches no panel hides them all and leaves the backdrop as it was.
    canvas().ShowThisRewardPanel("Nothing");
    // The last row had opened both X panels and the backdrop, so hiding the panels here is a real
    // change and not a leftover state.
    EXPECT_FALSE(panel(0).activeSelf());
    EXPECT_TRUE(canvas().backdrop()->activeSelf());
}

TEST_F(RewardDialogTest, PopInAndCloseButtonRunInRealTimeWhileTheGameIsPaused) {
    open(true);
    // Stops game time for the whole test. The pop-in and the button's delay can finish only if
    // they run on the unscaled clock.
    engine->time().setTimeScale(0);
    const double opened = engine->time().unscaledTime();
    canvas().ShowThisRewardPanel("X");
    std::vector<float> scales;
    double buttonShownAt = -1, buttonFullAt = -1;
    // Caps the wait at 2000 × 0.002 = 4 s, above the roughly 3.05 s expected, so a button that
    // never appears fails the checks instead of hanging the test. Frames of 0.002 s are short
    // enough to catch every 0.01 s step.
    for (int frame = 0; frame < 2000 && buttonFullAt < 0; ++frame) {
        const float s = panel(0).transform().localScale().x;
        // The scale is read before the frame runs, so the first entry is the starting size; after
        // that only changes are added, one entry a step.
        if (scales.empty() || scales.back() != s) scales.push_back(s);
        frames(1, 0.002);
        const double now = engine->time().unscaledTime() - opened;
        if (buttonShownAt < 0 && closeButton(0).activeSelf()) buttonShownAt = now;
        if (buttonShownAt >= 0 && closeButton(0).transform().localScale().x >= 0.999f) buttonFullAt = now;
    }
    // 15 steps up to 1.225, then 5 down to about 0.975, each after 0.01 s.
    ASSERT_EQ(scales.size(), 21u);
    // The 21 entries are the starting size plus 20 steps. Going from 0.1 to 1.225 in 15 steps
    // averages 0.075 each, and back to 0.975 in 5 steps averages 0.05.
    EXPECT_FLOAT_EQ(scales.front(), 0.1f);
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.225f, 1e-4f);
    EXPECT_NEAR(scales.back(), 0.975f, 1e-4f);
    EXPECT_NEAR(buttonShownAt, 3.0, 0.01);
    // Nine waits of 0.005 s make 0.045 s for the button to grow to full size; the tolerance covers
    // the 0.002 s frames.
    EXPECT_NEAR(buttonFullAt - buttonShownAt, 9 * 0.005, 0.01);
    // Showing the dialog must not resume a game that was already paused.
    EXPECT_EQ(engine->time().timeScale(), 0.0f);

    // Without animations the panel and its button stand at full size, the button still late.
    RewardController::Instance->isShowAni = false;
    // Closed before being shown again, with game time still at a standstill.
    canvas().OnCloseBtnClick(rewardPanel(0));
    canvas().ShowThisRewardPanel("X");
    frames(1, 0.002);
    EXPECT_EQ(panel(0).transform().localScale().x, 1.0f);
    EXPECT_FALSE(closeButton(0).activeSelf());
    // Just past the three-second delay, which applies even when nothing is animated.
    runFor(3.01, 0.002);
    EXPECT_TRUE(closeButton(0).activeSelf());
    EXPECT_EQ(closeButton(0).transform().localScale().x, 1.0f);
}

TEST_F(RewardDialogTest, ButtonsReportThePanelsStateFirstAndGrantOnlyAfterTheVideo) {
    open(true);
    int granted = 0, doubled = 0;
    // Separate counters show that each button fires its own event and not the other's.
    rewardPanel(0).onReward.addListener([&] { ++granted; });
    rewardPanel(0).onDoubleReward.addListener([&] { ++doubled; });

    canvas().ShowThisRewardPanel("X");
    canvas().OnGetRewardBtnClick(rewardPanel(0));
    EXPECT_FALSE(panel(0).activeSelf());
    EXPECT_FALSE(canvas().backdrop()->activeSelf());
    // The order matters: the host hears the panel's state before the video request. Panel and
    // backdrop are already gone by then, whatever becomes of the video.
    EXPECT_EQ(calls(), (std::vector<std::string>{"changeState 1", "openVideo"}));
    frames(5);  // the video fails: no success, nothing granted
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(logged("领取奖励"));
    engine->host().sendMessage("RewardNode", "RewardSuccess");
    frames(1);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(logged("领取奖励"));
    EXPECT_TRUE(logged("111"));

    // Without this, the "111" of the first press would still be in the log and break the last
    // check.
    engine->log().clearLines();
    host->clearCalls();
    rewardPanel(0).panelState = 2;
    // Switches the state report off, so the new state 2 never reaches the host and openVideo
    // stands alone.
    rewardPanel(0).isChangeState = false;
    canvas().ShowThisRewardPanel("X");
    canvas().OnDoubleRewardBtnClick(rewardPanel(0));
    EXPECT_EQ(calls(), std::vector<std::string>{"openVideo"});
    engine->host().sendMessage("RewardNode", "RewardSuccess");
    frames(1);
    EXPECT_EQ(doubled, 1);
    EXPECT_TRUE(logged("领取双倍奖励"));
    EXPECT_TRUE(logged("222"));
    EXPECT_FALSE(logged("111"));
}

TEST_F(RewardDialogTest, MissingPartsAreReportedAndNothingBreaks) {
    open(true, "xiaomi", {.landscape = false});
    // The controller looks for the landscape canvas in this set-up, so currentCanvas stays empty
    // although the portrait one exists.
    EXPECT_FALSE(RewardController::Instance->currentCanvas);
    RewardController::Instance->ChangeThePanelState(2, std::string("X"));  // nothing to show it on

    open(true, "xiaomi", {.backdrop = false, .panels = false});
    EXPECT_FALSE(canvas().backdrop());
    canvas().ShowThisRewardPanel("X");
    // A missing backdrop together with an empty panel list gives one line, not two.
    EXPECT_EQ(errorLines("未找到指定对象，请添加后再试"), 1);

    open(true, "xiaomi", {.closeButton = false});
    canvas().ShowThisRewardPanel("X");
    frames(1);
    // Does not include the line from the previous scene, since open clears the log.
    EXPECT_EQ(errorLines("未找到指定对象，请添加后再试"), 2);  // one per panel named X

    // A canvas without a controller: its panel and close button still open, at once.
    freshEngine();
    engine->scenes().add("Loose", [] {
        eng::GameObject& c = eng::createObject("Canvas");
        auto& canvas = c.addComponent<RewardCanvas>();
        eng::createObject("RewardPanel", &c);
        eng::GameObject& p = eng::createObject("Offer", &c);
        p.addComponent<RewardPanel>();
        eng::createObject("CloseBtn", &p);
        canvas.rewardPanels.emplace_back(&p);
    });
    openScene("Loose");
    frames(1);
    // Earlier scenes in this test had a controller. If Instance had survived the fresh engine, the
    // canvas would not be on its own and the checks below would mean nothing.
    ASSERT_FALSE(RewardController::Instance);
    engine->log().clearLines();
    engine->world().findObjectOfType<RewardCanvas>()->ShowThisRewardPanel("Offer");
    frames(1);
    eng::GameObject* offer = engine->world().find("Canvas/Offer");
    ASSERT_NE(offer, nullptr);
    // Full size after a single frame: with no controller the pop-in is skipped.
    EXPECT_EQ(offer->transform().localScale().x, 1.0f);
    EXPECT_TRUE(engine->world().find("Canvas/Offer/CloseBtn"));
    EXPECT_TRUE(logged("no RewardController"));
}

// Builds its scene without the open helper, which would clear the very start-up errors counted
// here.
TEST_F(RewardDialogTest, ControllerStartsCountTheMissingCanvasAndPanelsOnce) {
    // Only the portrait canvas, and it has neither a backdrop nor panels.
    engine->scenes().add("Broken", [] {
        eng::GameObject& root = eng::createObject("RewardController");
        root.addComponent<RewardController>();
        eng::createObject("RewardCanvas_Portrait", &root).addComponent<RewardCanvas>();
    });
    openScene("Broken");
    frames(1);
    // The text is compared as a whole, so its trailing space belongs to the expected message.
    EXPECT_EQ(errorLines("未找到指定 Canvas "), 1);
    EXPECT_EQ(errorLines("未找到指定对象，无法初始化"), 2);  // no backdrop, no panels
}

TEST_F(RewardDialogTest, RewardPropsHideForThirtySecondsOfGameTimeFromTheFirstPress) {
    engine->scenes().add("Props", [] {
        auto& reward = eng::createObject("GameReward").addComponent<GameReward>();
        reward.RewardProps = &eng::createObject("Props");
        reward.btns = {&eng::createObject("A").addComponent<eng::Button>(), &eng::createObject("B").addComponent<eng::Button>()};
    });
    openScene("Props");
    frames(1);
    auto& reward = *engine->world().findObjectOfType<GameReward>();
    reward.btns[0]->click();
    EXPECT_FALSE(reward.RewardProps->activeSelf());
    runFor(20);
    engine->time().setTimeScale(0);
    // Fifty seconds of real time have now passed but only twenty of game time, so the props must
    // still be hidden.
    runFor(30);  // paused: the count stands
    EXPECT_FALSE(reward.RewardProps->activeSelf());
    engine->time().setTimeScale(1);
    reward.btns[1]->click();  // does not restart the count
    // Brings game time to 20 + 10.1 = 30.1 s, just over the limit. Had the second press restarted
    // the count, the props would stay hidden until 50 s.
    runFor(10.1);
    EXPECT_TRUE(reward.RewardProps->activeSelf());
    EXPECT_FALSE(reward.isShow);
    // The counter returns to zero together with isShow when the props come back.
    EXPECT_EQ(reward.time, 0.0f);
}

}  // namespace

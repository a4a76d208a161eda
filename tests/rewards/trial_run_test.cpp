/*
 * Runs a timed trial from its first stop to the finish or fail panel, along with the video offers
 * that add time or open further trials. The enter helper boots a trial on a device with offers on;
 * finishIn lets time pass and then reports every stop in order. A finish stores the best time
 * under the scene's name and freezes the game, so another run needs Retry first. Extra time and
 * new trials are granted only after RewardSuccess arrives.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/GameReward.h"
#include "rewards/RewardCanvas.h"
#include "rewards/RewardController.h"
#include "rewards/RewardPanel.h"
#include "rewards/TrialRun.h"
#include "support/EngineFixture.h"

namespace {

class TrialRunTest : public EngineFixture {
protected:
    // A device with rewarded offers on, in trial `scene`.
    void enter(const std::string& scene) {
        freshEngine({.testMode = false});
        engine->app().setPlatform(eng::Platform::Android);
        auto scripted = std::make_unique<eng::ScriptedHost>();
        scripted->answer("getReward", "true");
        engine->host().setApi(std::move(scripted));
        bootGame(scene);
        frames(3);
    }
    // Looked up on every call, because a reference kept across a scene load would point at the old
    // object.
    TrialRun& run() const { return *engine->world().findObjectOfType<TrialRun>(); }
    void finishIn(float seconds) {
        runFor(seconds);
        // Must run in ascending order, since a stop reported out of turn is ignored.
        for (int i = 0; i < static_cast<int>(run().stops.size()); ++i) run().StopReached(i);
    }
    bool shown(const std::string& path) const {
        eng::GameObject* o = engine->world().findByPath(path, true);
        return o && o->activeInHierarchy();
    }
    void videoWatched() {
        engine->host().sendMessage("RewardNode", "RewardSuccess");
        frames(1);
    }
    RewardCanvas& dialogs() const { return *RewardController::Instance->currentCanvas; }
    RewardPanel& offer() const {
        for (const auto& p : dialogs().rewardPanels)
            if (p->name() == TrialRun::kOfferPanel) return *p->getComponent<RewardPanel>();
        // Lets callers get a reference without a null check; the test framework reports the
        // exception as a failure.
        throw std::runtime_error("no offer panel");
    }
};

TEST_F(TrialRunTest, StopsCountOnlyInOrderAndTheBestTimeIsKeptOnlyWhenBeaten) {
    enter("1");
    ASSERT_GE(run().stops.size(), 3u);
    run().StopReached(1);  // the second stop first: nothing
    EXPECT_EQ(run().currentStop, 0);
    EXPECT_FALSE(shown("Course/Stops/Stop2"));
    finishIn(2.0);
    EXPECT_TRUE(shown("Canvas/CompletePanel"));
    EXPECT_TRUE(shown("Canvas/CompletePanel/Dialog/NewBest"));
    EXPECT_EQ(engine->time().timeScale(), 0.0f);
    const float best = engine->prefs().getFloat("TrialBest_1", 0);
    // Three frames ran in enter before the two seconds, so about 2.05 s is expected.
    EXPECT_NEAR(best, 2.0f + 3.0f / 60, 0.05f);

    struct Row {
        float seconds;
        bool newBest;
    };
    // The slower run comes first: 4 s must leave the best of about 2.05 s alone, which 1 s then
    // beats.
    for (const Row& r : {Row{4.0f, false}, Row{1.0f, true}}) {
        run().Retry();
        frames(3);
        EXPECT_FALSE(shown("Canvas/CompletePanel"));
        EXPECT_EQ(engine->time().timeScale(), 1.0f);
        const float before = engine->prefs().getFloat("TrialBest_1", 0);
        finishIn(r.seconds);
        EXPECT_EQ(shown("Canvas/CompletePanel/Dialog/NewBest"), r.newBest) << r.seconds;
        EXPECT_EQ(engine->prefs().getFloat("TrialBest_1", 0) < before, r.newBest) << r.seconds;
    }
}

TEST_F(TrialRunTest, RunningOutOfTimeFailsAndAWatchedVideoAddsTimeThatRestsForThirtySeconds) {
    enter("2");
    // Read before the offer is taken, so that the 15 added seconds can be measured against it.
    const float limit = run().timeLimit;
    auto& offerButton = *engine->world().find("Canvas/HUD/TimeOffer")->getComponent<eng::Button>();
    offerButton.click();
    videoWatched();
    EXPECT_FLOAT_EQ(run().timeLimit, limit + 15);
    EXPECT_FALSE(shown("Canvas/HUD/TimeOffer"));
    // Just past the thirty seconds for which the offer stays hidden after use.
    runFor(30.2);
    EXPECT_TRUE(shown("Canvas/HUD/TimeOffer"));
    // Stops about three seconds short of the extended limit and twelve past the original one, so a
    // run still going proves that the extra time counts. The 3.5 s that follow cross the new
    // limit.
    runFor(limit + 15 - 30.2 - 3.0);
    EXPECT_FALSE(shown("Canvas/FailPanel"));
    runFor(3.5);
    EXPECT_TRUE(shown("Canvas/FailPanel"));
    EXPECT_FALSE(run().running);
    EXPECT_FALSE(engine->prefs().hasKey("TrialBest_2"));
}

TEST_F(TrialRunTest, TheOfferAtTheEndOpensOneTrialOrTwoAndNothingWithoutAVideo) {
    struct Row {
        bool doubled;
        int opened;
    };
    // From the default level of 1, the plain reward opens trial 2, and the doubled one opens
    // trials 2 and 3.
    for (const Row& r : {Row{false, 2}, Row{true, 3}}) {
        enter("1");
        finishIn(0.5);
        EXPECT_TRUE(offer().gameObject().activeSelf());
        // Stays hidden until the following trial is open, which here takes the video.
        EXPECT_FALSE(shown("Canvas/CompletePanel/Dialog/NextButton"));
        if (r.doubled) dialogs().OnDoubleRewardBtnClick(offer());
        else dialogs().OnGetRewardBtnClick(offer());
        frames(2);
        EXPECT_FALSE(engine->prefs().hasKey("UnlockLevel"));  // the video has not ended
        videoWatched();
        EXPECT_EQ(engine->prefs().getInt("UnlockLevel", 1), r.opened);
        EXPECT_TRUE(shown("Canvas/CompletePanel/Dialog/NextButton"));
        // Removes UnlockLevel, so the next row again finds no key before its video and starts from
        // 1.
        engine->prefs().deleteAll();
    }
    // The last numbered trial has nothing to offer; its end only tells the host.
    engine->prefs().setInt("UnlockLevel", 5);
    enter("5");
    finishIn(0.5);
    EXPECT_FALSE(offer().gameObject().activeSelf());
    EXPECT_FALSE(shown("Canvas/CompletePanel/Dialog/NextButton"));
}

}  // namespace

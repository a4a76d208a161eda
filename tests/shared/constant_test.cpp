/*
 * Runs one Constant bridge in test mode, on the desktop and on Android with a ScriptedHost, and
 * compares its answers, its log lines and the host calls it makes. The fixture's bridge() boots a
 * small scene holding the bridge, then empties the log and the recorded calls, so a test sees just
 * what it caused itself. lines() and methods() flatten those two records into string vectors,
 * which lets the tests compare whole sequences, order included. Further tests cover rewarded
 * videos, host exceptions, handover to a second bridge and the Delete key.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "shared/BridgeSettings.h"
#include "shared/Constant.h"
#include "shared/RewardNode.h"
#include "support/EngineFixture.h"

namespace {

// Desktop is the absence of the other two: bridge() then sets neither testMode nor the Android
// platform.
enum class Mode { Test, Desktop, Android };

class ConstantTest : public EngineFixture {
protected:
    // Boots with the bridge in `mode`; on Android a scripted host answers.
    Constant& bridge(Mode mode) {
        // This has to come first, because the platform, host and scene below are set on the engine
        // it creates.
        freshEngine({.testMode = mode == Mode::Test});
        if (mode == Mode::Android) {
            engine->app().setPlatform(eng::Platform::Android);
            auto scripted = std::make_unique<eng::ScriptedHost>();
            // The pointer is taken before the move hands the host over, so it must not be used
            // once that engine has been replaced.
            host = scripted.get();
            engine->host().setApi(std::move(scripted));
        }
        // A quiet scene of its own, so that the start-up flow does not replace the bridge.
        engine->scenes().add("BridgeOnly", [] { eng::createObject("Constant").addComponent<Constant>(); });
        bootGame("BridgeOnly");
        // One frame runs before the records are emptied, so what the bridge logs while starting
        // stays out of lines().
        frames(1);
        engine->log().clearLines();
        // What the start-up services asked the host is not part of the calls under test.
        if (host) host->clearCalls();
        return *Constant::instance;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : engine->log().lines()) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        if (host)
            for (const auto& c : host->calls()) out.push_back(c.method);
        return out;
    }
    // Not owned, and null until bridge(Mode::Android) runs. bridge() does not reset it for the
    // other modes, so a test that changes mode after Android has to clear it.
    eng::ScriptedHost* host = nullptr;
};

TEST_F(ConstantTest, QueriesAnswerByModeAndLogTheCachedValueFirst) {
    struct Row {
        Mode mode;
        int status, age, plan;
        bool adProj, reward;
        std::string channel;
    };
    // Test mode has answers of its own, such as age 18 and channel "none". Desktop returns the
    // cached values, such as 8 and "xiaomi", and Android returns what the host says.
    const Row rows[] = {
        {Mode::Test, 0, 18, 0, false, false, "none"},
        {Mode::Desktop, 0, 8, 0, true, true, "xiaomi"},
        {Mode::Android, 3, 12, 2, false, false, "oppo"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        freshEngine();
        // freshEngine() does not touch this member; a pointer left from an Android row would
        // outlive its engine and make the next row look like Android.
        host = nullptr;
        Constant& c = bridge(r.mode);
        if (host) {
            // The host answers in text and the bridge converts it: "3" becomes 3 and "false"
            // becomes false. These answers all differ from the cached values, so returning the
            // cache by mistake would show.
            host->answer("getStatus", "3");
            host->answer("getAge", "12");
            host->answer("getPlan", "2");
            host->answer("getAdProj", "false");
            host->answer("getReward", "false");
            host->answer("getChannel", "oppo");
            host->answer("getRuanZhu", "某某公司");
        }
        EXPECT_EQ(c.getStatus(), r.status);
        EXPECT_EQ(c.getAge(), r.age);
        EXPECT_EQ(c.getPlan(), r.plan);
        EXPECT_EQ(c.getAdProj(), r.adProj);
        EXPECT_EQ(c.getReward(), r.reward);
        EXPECT_EQ(c.getChannel(), r.channel);
        // The log shows the value as it was before the host was asked.
        EXPECT_EQ(lines(), (std::vector<std::string>{"getStatus0", "getAge：8", "getPlan0", "getAdProjTrue",
                                                     "getReward：True", "getChannel：xiaomi"}));
        const std::string holder = c.getRuanZhu();
        if (r.mode == Mode::Test) { EXPECT_EQ(holder, ""); }
        if (r.mode == Mode::Desktop) { EXPECT_EQ(holder, bridgeSettings().copyrightHolder); }
        if (r.mode == Mode::Android) { EXPECT_EQ(holder, "某某公司"); }
        // Only the host's answers change the cache.
        EXPECT_EQ(c.sChannel, r.mode == Mode::Android ? "oppo" : "xiaomi");
        EXPECT_EQ(c.nAge, r.mode == Mode::Android ? 12 : 8);
        // The second getReward() shows what the first one left behind: on Android the host's false
        // was stored and is now logged, while the other modes still log True.
        engine->log().clearLines();
        c.getReward();
        EXPECT_EQ(lines().back(), r.mode == Mode::Android ? "getReward：False" : "getReward：True");
    }
    // Without this, the desktop comparison above could pass with two empty strings.
    EXPECT_FALSE(bridgeSettings().copyrightHolder.empty());
}

TEST_F(ConstantTest, ActionsCheckTestModeLoggingAndPlatformInTheirOwnOrder) {
    Constant& c = bridge(Mode::Test);
    c.clickYS();
    c.clickKF();
    c.showTip("hi");
    c.wuchu();
    c.moreGame();
    c.changeState(3);
    // In test mode the first four actions return before they log, while moreGame and changeState
    // log first. exit() leaves no line either, but asks the app to quit.
    EXPECT_EQ(lines(), (std::vector<std::string>{"moreGame", "changeState3"}));
    c.exit();
    EXPECT_TRUE(engine->app().quitRequested());

    freshEngine();
    Constant& d = bridge(Mode::Desktop);
    d.clickYS();
    d.showTip("hi");
    d.exit();
    EXPECT_EQ(lines(), (std::vector<std::string>{"clickYS", "showTip：hi", "exit"}));
    // Off Android and out of test mode exit() is logged and no quit is requested, the reverse of
    // test mode.
    EXPECT_FALSE(engine->app().quitRequested());

    freshEngine();
    Constant& a = bridge(Mode::Android);
    a.exit();
    a.moreGame();
    a.clickYS();
    a.clickKF();
    a.showTip("速度提升");
    a.wuchu();
    a.changeState(5);
    EXPECT_EQ(methods(), (std::vector<std::string>{"exit", "moreGame", "clickYS", "openDialog", "showTip", "wuchu",
                                                   "changeState"}));
    // Index 3 is clickKF, which reaches the host as "openDialog" with a title and the service
    // address. Index 6 is changeState, whose 5 travels as text.
    EXPECT_EQ(host->calls()[3].args, (std::vector<std::string>{"客服邮箱", bridgeSettings().serviceEmail}));
    EXPECT_EQ(host->calls()[4].args, (std::vector<std::string>{"速度提升"}));
    EXPECT_EQ(host->calls()[6].args, (std::vector<std::string>{"5"}));
}

TEST_F(ConstantTest, AVideoOffTheDeviceCountsAsWatchedBeforeTheCallReturns) {
    for (Mode mode : {Mode::Test, Mode::Desktop}) {
        freshEngine();
        Constant& c = bridge(mode);
        int runs = 0;
        c.openVideo([&] { ++runs; });
        EXPECT_EQ(runs, 1);
        c.openVideo(nullptr);  // an absent callback is skipped
        EXPECT_EQ(lines(), (std::vector<std::string>{"openVideo", "openVideo"}));
    }
}

TEST_F(ConstantTest, OnTheDeviceOnlyTheLatestRequestRunsOnEachSuccessEvenWhileFrozen) {
    Constant& c = bridge(Mode::Android);
    int first = 0, second = 0;
    c.openVideo([&] { ++first; });
    c.openVideo([&] { ++second; });
    // Both requests go to the host, but no callback runs yet: on Android the reward waits for the
    // host's message.
    EXPECT_EQ(methods(), (std::vector<std::string>{"openVideo", "openVideo"}));
    EXPECT_EQ(second, 0);

    engine->time().setTimeScale(0);
    engine->host().sendMessage("RewardNode", "RewardSuccess");
    EXPECT_EQ(second, 0);  // delivered between frames, not at once
    frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A success does not use up the callback, so a second message with no new request runs it
    // again and takes the count from 1 to 2.
    engine->host().sendMessage("RewardNode", "RewardSuccess");
    frames(1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(logged("RewardSuccess"));
}

TEST_F(ConstantTest, HostFailuresReachTheCaller) {
    Constant& c = bridge(Mode::Android);
    host->throwOn("getChannel");
    EXPECT_THROW(c.getChannel(), eng::HostError);
    // The exception leaves before any answer is stored, so the cached channel keeps its old value.
    EXPECT_EQ(c.sChannel, "xiaomi");
}

TEST_F(ConstantTest, ALaterBridgeStaysIdleUntilTheFirstIsUnloaded) {
    Constant& first = bridge(Mode::Desktop);
    engine->scenes().add("Extra", [] { eng::createObject("Constant2").addComponent<Constant>(); });
    // Additive loading keeps the first scene, so two live bridges exist and the earlier one must
    // hold the slot.
    engine->scenes().loadScene("Extra", eng::LoadMode::Additive);
    frames(1);
    EXPECT_EQ(Constant::instance.get(), &first);
    EXPECT_TRUE(logged("host bridge started"));

    // `first` must not be used after this load, since its object goes with its scene.
    engine->scenes().loadScene("Extra");  // single: the first bridge's scene goes
    frames(2);
    ASSERT_TRUE(Constant::instance);
    EXPECT_EQ(Constant::instance->gameObject().name(), "Constant2");
    EXPECT_NE(engine->world().find("RewardNode"), nullptr);  // the receiver survives
}

TEST_F(ConstantTest, TheDeleteKeyWipesTheStoreOnlyWithTheDeveloperOption) {
    for (bool dev : {false, true}) {
        freshEngine({.developer = dev});
        bootGame();
        engine->prefs().setInt("unlockcar", 1);
        engine->input().queueKey(eng::Key::Delete, true);
        // The queued key takes effect when frames run, not at the moment it is queued.
        frames(2);
        EXPECT_EQ(engine->prefs().hasKey("unlockcar"), !dev);
        EXPECT_EQ(logged("Developer reset"), dev);
    }
}

}  // namespace

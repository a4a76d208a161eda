/*
 * Covers the rewards around driving: the vehicle unlock dialog with its countdown, the free-car
 * panel, boosts that cut a vehicle's mass, and a pickup that freezes the game. Tests on the
 * scripted Android host count video requests and send RewardSuccess themselves; the others run off
 * the device and read the log. Grants show up in the unlockcar preference, the rigidbody's mass or
 * the touch throttle factor. That factor is static and shared by all tests, so it is reset after
 * each one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "rewards/FreeGetReward.h"
#include "rewards/GetSpeed.h"
#include "rewards/rewardspeed.h"
#include "rewards/unlockvehicle.h"
#include "shared/Constant.h"
#include "support/EngineFixture.h"

namespace {

class RewardsTest : public EngineFixture {
protected:
    void TearDown() override {
        // The pickup test leaves this static at 20, and neither a new scene nor a new engine
        // object would be a reason for it to change back.
        eng::VehicleController::setTouchThrottleFactor(1.0f);
    }
    // Boots into the vehicle selection screen; on the device the scripted host records calls.
    void bootToVehicleSelection(bool onDevice) {
        // Off the device the scripted pointer stays null, so videoRequests returns 0 whatever the
        // game asked for.
        if (onDevice) {
            freshEngine({.testMode = false});
            engine->app().setPlatform(eng::Platform::Android);
            auto host = std::make_unique<eng::ScriptedHost>();
            scripted = host.get();
            engine->host().setApi(std::move(host));
        }
        bootGame("KVRT_VehicleSelection");
        frames(2);
    }
    bool active(const std::string& path) const {
        eng::GameObject* o = engine->world().find(path);
        return o && o->activeInHierarchy();
    }
    int videoRequests() const {
        int n = 0;
        if (scripted)
            for (const auto& c : scripted->calls()) n += c.method == "openVideo";
        return n;
    }
    void rewardSuccess() {
        engine->host().sendMessage("RewardNode", "RewardSuccess");
        frames(1);
    }
    eng::ScriptedHost* scripted = nullptr;
};

TEST_F(RewardsTest, TheUnlockDialogCountsDownAndAsksForTheVideoByItself) {
    bootToVehicleSelection(true);
    unlockvehicle& unlock = *unlockvehicle::Instance;
    eng::Text& countdown = *unlock.countdownText;
    unlock.oppanel();
    std::vector<std::string> shown;
    // 302 frames are five seconds at sixty frames a second, with two frames to spare for the step
    // to 0.
    for (int i = 0; i < 60 * 5 + 2; ++i) {
        // Read before each frame, so the "5" set by oppanel is caught first; repeated texts are
        // skipped, leaving one entry a second.
        if (shown.empty() || shown.back() != countdown.text) shown.push_back(countdown.text);
        frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_FALSE(active("Canvas/UnlockDialog"));
    // Nobody pressed a button: reaching 0 closed the dialog and sent the request.
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_FALSE(active("Canvas/LeftButton"));  // nothing granted before the host says so

    // Cancelled at two seconds: no video, and a reopened dialog starts again from 5.
    unlock.oppanel();
    runFor(2);
    unlock.canelreward();
    EXPECT_FALSE(active("Canvas/UnlockDialog/Countdown"));
    // Six seconds after opening, a countdown that had survived the cancel would have run out and
    // raised the count to 2.
    runFor(4);
    EXPECT_EQ(videoRequests(), 1);
    unlock.oppanel();
    EXPECT_EQ(countdown.text, "5");

    // The only request so far came from the first countdown. Its success arrives while the
    // reopened dialog is counting, and the grant closes that dialog, removes the unlock button and
    // brings up the arrows.
    rewardSuccess();
    EXPECT_EQ(engine->prefs().findInt("unlockcar"), std::optional<int>(1));
    EXPECT_TRUE(active("Canvas/LeftButton"));
    EXPECT_TRUE(active("Canvas/RightButton"));
    EXPECT_FALSE(active("Canvas/UnlockButton"));
    EXPECT_FALSE(active("Canvas/UnlockDialog"));
}

// Once a video has been asked for, or the vehicle unlocked, the dialog's countdown is over: it
// never runs out into a second, unasked-for video.
TEST_F(RewardsTest, TheUnlockCountdownStopsOnceAVideoIsAskedForOrTheVehicleIsUnlocked) {
    const struct {
        const char* name;
        std::function<void(unlockvehicle&)> act;
        int videos;
    } cases[] = {
        {"watch pressed", [](unlockvehicle& u) { u.Showbutton(); }, 1},
        {"free-car panel's video", [](unlockvehicle&) { FreeGetReward::Instance->ButtonOnGetCar(); }, 1},
        {"unlocked by the free-car offer", [this](unlockvehicle&) {
             FreeGetReward::Instance->ButtonOnGetCar();
             rewardSuccess();
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshEngine();
        // The previous host went with its engine, so the old pointer must not be read before the
        // boot sets a new one.
        scripted = nullptr;
        bootToVehicleSelection(true);
        unlockvehicle& unlock = *unlockvehicle::Instance;
        unlock.oppanel();
        runFor(1);
        c.act(unlock);
        EXPECT_FALSE(unlock.countingDown());
        // Together with the second before the action this makes seven, well past the five of the
        // countdown; one still running would have added a request.
        runFor(6);
        EXPECT_EQ(videoRequests(), c.videos);
    }
}

TEST_F(RewardsTest, TheFreeCarPanelOpensOneSecondAfterTheGameRunsAgainInAnyScene) {
    bootToVehicleSelection(false);
    FreeGetReward& free = *FreeGetReward::Instance;
    EXPECT_FALSE(active("FreeGetReward/FreeGetCarPanel"));
    free.FreeGetCar();
    engine->time().setTimeScale(0);
    runFor(3);
    EXPECT_FALSE(active("FreeGetReward/FreeGetCarPanel"));
    // Neither the pending wait nor its panel may depend on the selection screen, so the scene is
    // changed while the game is frozen.
    engine->scenes().loadScene("KVRT_MainMenu");
    frames(2);
    engine->time().setTimeScale(1);
    // Only game time counts: the three frozen seconds add nothing, 0.9 s is too short for the
    // one-second delay, and the next 0.2 s carry it over.
    runFor(0.9);
    EXPECT_FALSE(active("FreeGetReward/FreeGetCarPanel"));
    runFor(0.2);
    EXPECT_TRUE(active("FreeGetReward/FreeGetCarPanel"));
    EXPECT_TRUE(active("FreeGetReward/RewardPanel"));
    EXPECT_FALSE(active("FreeGetReward/FreeGetCoinPanel"));

    // The car panel's grant works with no selection screen loaded.
    free.ButtonOnGetCar();
    // No success message is sent in this test; off the device the button itself leads to the
    // grant.
    EXPECT_EQ(engine->prefs().findInt("unlockcar"), std::optional<int>(1));
    free.ButtonOnGetCoin();
    EXPECT_TRUE(logged("openVideo"));
}

TEST_F(RewardsTest, SpeedBoostsLightenTheVehicleDownToAFloor) {
    struct Case { float before, after; };
    // Each boost takes off 350 and stops at 650. So 999.9 - 350 = 649.9 is held at 650, and a mass
    // of 400, already under the floor, is raised to it.
    for (Case c : {Case{1700, 1350}, Case{1350, 1000}, Case{1000, 650}, Case{1200, 850}, Case{999.9f, 650},
                   Case{650, 650}, Case{400, 650}})
        EXPECT_FLOAT_EQ(boostedMass(c.before), c.after) << c.before;

    bootToVehicleSelection(false);
    eng::GameObject& jeep = eng::createObject("05_Jeep");
    eng::Rigidbody& body = jeep.addComponent<eng::Rigidbody>();
    body.setMass(1700);
    GetSpeed& speed = eng::createObject("Speed").addComponent<GetSpeed>();
    GetSpeed2& speed2 = eng::createObject("Speed2").addComponent<GetSpeed2>();
    // The jeep is created before this frame, in which both components start and look for their
    // vehicles.
    frames(1);
    EXPECT_TRUE(logged("No player object found."));  // mode 2's vehicle is not here
    speed.GetSpeeds();
    speed.GetSpeeds();
    // Two boosts in a row: 1700 to 1350 to 1000, still above the floor.
    EXPECT_FLOAT_EQ(body.mass(), 1000);
    speed2.GetSpeeds();  // no vehicle: only the tip
    speed2.GetCar();
    EXPECT_FALSE(engine->prefs().hasKey("unlockcar"));
}

TEST_F(RewardsTest, TheSpeedPickupFreezesTheGameAndItsRewardLastsTheRun) {
    bootToVehicleSelection(false);
    eng::GameObject& panel = eng::createObject("RewardPanel");
    eng::GameObject& pickup = eng::createObject("Pickup");
    rewardspeed& reward = pickup.addComponent<rewardspeed>();
    reward.rewardpanel = eng::Ref<eng::GameObject>(&panel);
    reward.rewardspeeditem = eng::Ref<eng::GameObject>(&pickup);
    // The first frame hides the panel, so both references have to be set before it.
    frames(1);
    EXPECT_FALSE(panel.activeSelf());
    // What a contact with the player reports; physics delivers it the same way.
    eng::GameObject& car = eng::createObject("05_Jeep");
    car.setTag("Player");
    eng::BoxCollider& carShape = car.addComponent<eng::BoxCollider>();
    reward.onTriggerEnter(carShape);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_FALSE(pickup.activeSelf());

    reward.getspeedreward();
    // The contact set the time scale to 0; unless taking the reward restores it, the game stays
    // frozen.
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(eng::VehicleController::touchThrottleFactor(), 20.0f);
    EXPECT_TRUE(logged("获得速度激励"));
    engine->scenes().loadScene("KVRT_MainMenu");
    frames(2);
    EXPECT_EQ(eng::VehicleController::touchThrottleFactor(), 20.0f);
}

}  // namespace

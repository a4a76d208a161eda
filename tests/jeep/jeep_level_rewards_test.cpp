// The rewarded extras of a jeep level in its real scene: the speed pickup driven into, the
// speed-boost button and the new-jeep button.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleController.h"
#include "JeepSceneFixture.h"

namespace {

class JeepLevelRewards : public JeepSceneFixture {
protected:
    void TearDown() override { eng::VehicleController::setTouchThrottleFactor(1.0f); }
};

// Driving into the played level's pickup offers the reward once; the offer's answer goes to
// that pickup whichever level it is.
TEST_F(JeepLevelRewards, ThePickupOfThePlayedLevelOffersTheSpeedReward) {
    struct Case { int mode; int level; bool accept; float factor; };
    for (const Case c : {Case{1, 1, false, 1.0f}, Case{2, 6, true, 20.0f}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        drive(c.mode, c.level);
        const std::string pickup = "Levels/Level" + std::to_string(c.level + 1) + "/SpeedPickup";
        ASSERT_TRUE(shown(pickup + "/Item"));
        ASSERT_FALSE(shown("Canvas/SpeedRewardPanel"));
        vehicle().transform().setPosition(at(pickup).transform().position() + eng::Vec3{0, 1.0f, 0});
        vehicle().getComponent<eng::Rigidbody>()->setVelocity(eng::Vec3::zero());
        frames(3);
        EXPECT_TRUE(shown("Canvas/SpeedRewardPanel"));
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_FALSE(shown(pickup)) << "a pickup is taken once";

        click(c.accept ? "Canvas/SpeedRewardPanel/AcceptButton" : "Canvas/SpeedRewardPanel/DeclineButton");
        EXPECT_FALSE(shown("Canvas/SpeedRewardPanel"));
        EXPECT_FALSE(at(pickup + "/Item").activeSelf());
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(eng::VehicleController::touchThrottleFactor(), c.factor);
        EXPECT_EQ(logged("获得速度激励"), c.accept);
        EXPECT_EQ(at("Canvas/SpeedRewardPanel/CountdownText").activeSelf(), c.accept);
        // Driving about where the pickup was offers nothing more.
        frames(30);
        EXPECT_FALSE(shown("Canvas/SpeedRewardPanel"));
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

TEST_F(JeepLevelRewards, TheSpeedButtonLightensThePlayedVehicle) {
    struct Case { int mode; float before; float after; };
    for (const Case c : {Case{1, 1000, 650}, Case{2, 1300, 950}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        drive(c.mode, 2);
        auto* body = vehicle().getComponent<eng::Rigidbody>();
        ASSERT_FLOAT_EQ(body->mass(), c.before);
        click("Canvas/HUD/SpeedButton");
        EXPECT_FLOAT_EQ(body->mass(), c.after);
    }
}

// Mode 1 offers the bonus vehicle from the level until it is unlocked; mode 2 has no such button.
TEST_F(JeepLevelRewards, TheNewJeepButtonUnlocksTheBonusVehicleInModeOneOnly) {
    drive(1, 2);
    ASSERT_TRUE(shown("Canvas/HUD/GetCarButton"));
    click("Canvas/HUD/GetCarButton");
    EXPECT_EQ(engine->prefs().getInt("unlockcar", 0), 1);
    EXPECT_FALSE(shown("Canvas/HUD/GetCarButton"));
    drive(1, 2);
    EXPECT_FALSE(shown("Canvas/HUD/GetCarButton")) << "an unlocked vehicle is offered no more";
    drive(2, 2);
    EXPECT_FALSE(exists("Canvas/HUD/GetCarButton"));
}

// Each wheel mesh is the wheel of the vehicle at its own corner, in the vehicle's order.
TEST_F(JeepLevelRewards, WheelMeshesFollowTheVehiclesWheelsInOrder) {
    for (int mode : {1, 2}) {
        drive(mode, 1);
        auto* car = vehicle().getComponent<eng::VehicleController>();
        ASSERT_EQ(car->wheelCount(), 4);
        const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
        for (int i = 0; i < 4; ++i) {
            eng::GameObject& wheel = at(vehicleName + "/" + names[i]);
            EXPECT_EQ(wheel.getComponent<eng::MeshRenderer>()->vehicleWheel, i) << names[i];
            EXPECT_LT(eng::distance(wheel.transform().position(), car->wheelPose(i).position), 0.4f)
                << "mode " << mode << ": " << names[i] << " is drawn at another corner";
        }
    }
}

}  // namespace

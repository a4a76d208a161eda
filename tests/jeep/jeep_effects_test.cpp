// What a level throws up as the vehicle drives: the emitters' rules, then dust, splash and the
// stop's flash set off in a level.

#include <gtest/gtest.h>

#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/vehicle/VehicleController.h"
#include "jeep/JeepSceneFixture.h"

namespace {

using eng::ParticleEmitter;

class JeepEffects : public JeepSceneFixture {
protected:
    // An object without an emitter counts as zero particles, so it is the checks for more than
    // some number that prove the emitter is there.
    std::size_t particlesOn(const std::string& path) {
        auto* e = at(path).getComponent<ParticleEmitter>();
        return e ? e->particles().size() : 0;
    }
};

TEST_F(JeepEffects, EmittersKeepTheirRateDieOfAgeStayCappedAndFreezeWithTheGame) {
    auto& e = engine->world().create("Puffs").addComponent<ParticleEmitter>();
    e.rate = 30;
    e.particleLife = 0.5f;
    runFor(0.4);
    // 30 a second for 0.4 s gives 12. None has reached its life of 0.5 s yet, and the tolerance
    // covers the frame steps.
    EXPECT_NEAR(double(e.particles().size()), 12.0, 2.0);
    e.rate = 0;
    // With the rate at 0 nothing new appears, and 0.6 s is longer than the life of the youngest
    // particle.
    runFor(0.6);
    EXPECT_TRUE(e.particles().empty()) << "every particle outlived its life";

    e.maxParticles = 10;
    e.burst(25);
    EXPECT_EQ(e.particles().size(), 10u);
    // Beyond the cap the oldest go: 5 new ones push out 5 of the last burst.
    const eng::Vec3 elsewhere = e.transform().position() + eng::Vec3{0, 50, 0};
    // The list keeps the oldest first: entries 0 to 4 are left from the burst at the emitter and 5
    // to 9 are new, hence the checks at 4 and 5. No frame runs in between, so positions can be
    // compared exactly.
    e.emit(elsewhere, 5);
    ASSERT_EQ(e.particles().size(), 10u);
    EXPECT_EQ(e.particles()[4].position, e.transform().position());
    EXPECT_EQ(e.particles()[5].position, elsewhere);
    // Of these 12 the last 10 stay, so even the front entry lies elsewhere.
    e.emit(elsewhere, 12);
    EXPECT_EQ(e.particles().front().position, elsewhere) << "a burst larger than the cap keeps its last ones";
    EXPECT_EQ(e.particles().size(), 10u);
    engine->time().setTimeScale(0);
    const eng::Vec3 before = e.particles().front().position;
    // One second is twice a particle's life, so particles that aged in real time would be gone by
    // the end.
    runFor(1.0);
    EXPECT_EQ(e.particles().size(), 10u) << "frozen with the game";
    EXPECT_EQ(e.particles().front().position, before);
    engine->time().setTimeScale(1);
}

TEST_F(JeepEffects, DriveThrowsUpDustOnTheTrackAndAStopFlashes) {
    drive(1, 1);
    EXPECT_EQ(particlesOn("WheelDustCloud"), 0u) << "no dust standing still";
    engine->input().queueKey(eng::Key::Up, true);  // straight ahead, along the track
    runFor(2.0);
    engine->input().queueKey(eng::Key::Up, false);
    EXPECT_GT(particlesOn("WheelDustCloud"), 5u) << "dust behind the wheels on the track";

    EXPECT_EQ(particlesOn("Levels/Level2/StopFlash"), 0u);
    // The vehicle is placed at the stop instead of driven there; the frames after it let the stop
    // notice the arrival.
    vehicle().transform().setPosition(at("Levels/Level2/Route/Stop1").transform().position() + eng::Vec3{0, 1, 0});
    frames(3);
    EXPECT_GT(particlesOn("Levels/Level2/StopFlash"), 20u);
}

TEST_F(JeepEffects, APondSplashesWhenTheVehicleDrivesIn) {
    drive(1, 4);
    EXPECT_EQ(particlesOn("Levels/Level5/Water/Pond1/Splash"), 0u);
    vehicle().transform().setPosition(at("Levels/Level5/Water/Pond1").transform().position() + eng::Vec3{0, 1, 0});
    frames(3);
    EXPECT_GT(particlesOn("Levels/Level5/Water/Pond1/Splash"), 20u);
}

}  // namespace

// The stop route: stops in order with only the current one shown, the final stop's wait in
// game time, the completion, and the arrow of the level being played.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Collider.h"
#include "jeep/KVRT_ArrowDirection.h"
#include "jeep/KVRT_DestinationScript.h"
#include "jeep/KVRT_StopHandlerScript.h"
#include "JeepSceneFixture.h"

namespace {

using Route = N904::KVRT_StopHandlerScriptJeep1;
using Destination = N904::KVRT_DestinationScriptJeep1;

// Plays the second level of mode one without driving: the tests hand colliders straight to the
// stops' trigger handlers and then read the route's index, the panels and the music channel.
class JeepStopRoute : public JeepSceneFixture {
protected:
    void SetUp() override {
        // The level argument counts from zero, so index 1 is the level whose objects lie under
        // Level2.
        openGameplay(1, 1);
        route = at("Levels/Level2/Route").getComponent<Route>();
        ASSERT_NE(route, nullptr);
        // With three stops there is a first, a middle and a final one, which the loops over "all
        // but the last" need to show more than one advance.
        ASSERT_GE(route->SequenceViseStops.size(), 3u);
        // Answers the objective dialogue, so that the later check that it stays hidden tests the
        // stops and not a dialogue left open from the start.
        at("Canvas/ObjectiveDialogue/OkButton").getComponent<eng::Button>()->click();
        vehicle = at("05_Jeep").getComponent<eng::Collider>();
        rock = at("Levels/Level2/Walls/Wall1").getComponent<eng::Collider>();
    }
    Destination& stop(std::size_t i) { return *route->SequenceViseStops[i]->getComponent<Destination>(); }
    std::size_t stopCount() const { return route->SequenceViseStops.size(); }
    // Only the current stop is shown, while the index is a valid one.
    void expectOnlyCurrentShown() {
        for (std::size_t i = 0; i < stopCount(); ++i)
            EXPECT_EQ(route->SequenceViseStops[i]->activeSelf(), static_cast<int>(i) == route->currentIndex)
                << "stop " << i << " with current " << route->currentIndex;
    }
    bool completed() { return shown("Canvas/LevelCompletePanel"); }
    std::string musicClip() {
        auto clip = at("SoundManager/MusicSource").getComponent<eng::AudioSource>()->playingClip();
        return clip ? clip->name : "";
    }

    // These point into the open gameplay scene and are set again for each test.
    Route* route = nullptr;
    eng::Collider* vehicle = nullptr;
    eng::Collider* rock = nullptr;
};

TEST_F(JeepStopRoute, StopsAreReachedInOrderAndOnlyThePlayerAdvancesThem) {
    expectOnlyCurrentShown();
    stop(0).onTriggerEnter(*rock);
    EXPECT_EQ(route->currentIndex, 0) << "only the vehicle tagged Player reaches a stop";

    // Leaves out the last stop, whose contact starts a wait instead of advancing. With three
    // stops, contacts go to 0 and 1 and the index ends at 2.
    for (std::size_t i = 0; i + 1 < stopCount(); ++i) {
        stop(i).onTriggerEnter(*vehicle);
        EXPECT_EQ(route->currentIndex, static_cast<int>(i + 1));
        expectOnlyCurrentShown();
        EXPECT_EQ(musicClip(), "CoinCollect");
        EXPECT_TRUE(shown("Canvas/GamePlayControls"));
        EXPECT_FALSE(shown("Canvas/ObjectiveDialogue")) << "the objective belongs to the first stop only";
        // A late contact of the same physics step with the stop just left changes nothing.
        stop(i).onTriggerEnter(*vehicle);
        // Calling the handler directly reaches the stop although it is hidden by now. An advance
        // without a check for the current stop would skip one here.
        EXPECT_EQ(route->currentIndex, static_cast<int>(i + 1));
    }
    EXPECT_FALSE(completed());
}

TEST_F(JeepStopRoute, FinalStopWaitsInGameTimeThenCompletesTheLevelOnce) {
    for (std::size_t i = 0; i + 1 < stopCount(); ++i) stop(i).onTriggerEnter(*vehicle);
    Destination& last = stop(stopCount() - 1);
    ASSERT_TRUE(last.isFinalPoint);
    last.onTriggerEnter(*vehicle);
    // The controls go at the contact itself, well before the completion panel appears.
    EXPECT_FALSE(shown("Canvas/GamePlayControls"));
    EXPECT_TRUE(last.gameObject().activeSelf()) << "the final stop stays during its wait";

    runFor(0.5);
    last.onTriggerEnter(*vehicle);  // driving about inside it: ignored
    // Paused game time holds the wait.
    engine->time().setTimeScale(0);
    // Longer than the whole wait, so a wait measured in real time would complete the level here.
    runFor(3.0);
    EXPECT_FALSE(completed());
    engine->time().setTimeScale(1);
    // Game time since the first contact is now 0.5 + 0.9 = 1.4 s, and 1.6 s after the next step,
    // so the wait must end between the two. Had the second contact at 0.5 s restarted it, only 1.1
    // s would have passed by then and the level would not be complete.
    runFor(0.9);
    EXPECT_FALSE(completed());
    runFor(0.2);
    frames(1);
    EXPECT_TRUE(completed());
    // The index ends one past the last stop, so it no longer names a valid one.
    EXPECT_EQ(route->currentIndex, static_cast<int>(stopCount()));
    EXPECT_FALSE(shown("Canvas/GamePlayControls"));
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(logged("changeState3"));
    EXPECT_TRUE(logged("Timescale 0f in showGameOver in Stophandler"));
    EXPECT_EQ(musicClip(), "LevelComplete");
    EXPECT_EQ(engine->prefs().getInt("TotalLevelUnlockedJeep1", -1), 2)
        << "completing level index 1 while one level is open raises the count by one";
    // One log line for two contacts shows that the completion ran a single time.
    EXPECT_EQ(logCount("Timescale 0f in showGameOver in Stophandler"), 1);
}

// A small route of its own: four levels' arrows, each with its own target.
TEST_F(JeepSceneFixture, JeepArrowOfThePlayedLevelPointsAtTheCurrentStop) {
    engine->scenes().add("ArrowRoute", [] {
        eng::GameObject& routeObject = eng::createObject("Route");
        auto& r = routeObject.addComponent<Route>();
        for (int i = 0; i < 4; ++i) {
            // A target per arrow makes a wrong choice visible: the target of another arrow would
            // move away from the origin.
            eng::GameObject& target = eng::createObject("Target" + std::to_string(i));
            auto& arrow = eng::createObject("Arrow" + std::to_string(i)).addComponent<N904::KVRT_ArrowDirection>();
            arrow.lookAtTarget = &target;
            r.arrowDirectionScript.emplace_back(&arrow);
        }
        for (int i = 0; i < 3; ++i) {
            eng::GameObject& s = eng::createObject("Stop" + std::to_string(i), &routeObject);
            // The stops stand at x = 10, 20 and 30, so the position of a target tells which stop
            // it was moved to.
            s.transform().setPosition({10.0f * static_cast<float>(i + 1), 0, 5});
            r.SequenceViseStops.emplace_back(&s);
        }
        r.currentVehicle = &eng::createObject("Vehicle");
    });
    // Stored before the scene opens, so that the route finds it on starting. The value is an index
    // from zero: 3 picks the fourth arrow.
    engine->prefs().setInt("CurrentLevelNumberJeep1", 3);
    openScene("ArrowRoute");
    auto targetAt = [&](int i) { return at("Target" + std::to_string(i)).transform().position(); };
    EXPECT_EQ(targetAt(3), (eng::Vec3{10, 0, 5}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(targetAt(i), eng::Vec3{}) << "arrow " << i << " moved";
    // Moves on from the first stop to the second. The target must follow within the call, while
    // the arrow gets a frame to turn towards it.
    first<Route>().ActivateNewSpot();
    EXPECT_EQ(targetAt(3), (eng::Vec3{20, 0, 5}));
    frames(1);
    // The arrow stands at the origin, so the direction to its target is the target's position
    // normalized. A dot product above 0.999 allows an error of about 2.5 degrees.
    EXPECT_GT(eng::dot(at("Arrow3").transform().forward(), eng::Vec3{20, 0, 5}.normalized()), 0.999f);
}

}  // namespace

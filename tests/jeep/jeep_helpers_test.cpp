// Small scene helpers of the jeep game: the auto mover in game or real time, the floating
// text's five seconds, and the panel manager's start-up and next-level way.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "jeep/KVRT_AutoMoveAndRotate.h"
#include "jeep/KVRT_GUIManager.h"
#include "jeep/KVRT_SetPopText.h"
#include "JeepSceneFixture.h"

namespace {

TEST_F(JeepSceneFixture, JeepAutoMoverKeepsRealTimeWhileFrozenOnlyWhenAsked) {
    for (bool ignoreTimescale : {true, false}) {
        engine->scenes().add("Mover", [ignoreTimescale] {
            auto& m = eng::createObject("Mover").addComponent<N904::KVRT_AutoMoveAndRotate>();
            m.moveUnitsPerSecond.value = {0, 0, 2};
            m.moveUnitsPerSecond.space = eng::Space::World;
            m.rotateDegreesPerSecond.value = {0, 90, 0};
            m.ignoreTimescale = ignoreTimescale;
        });
        openScene("Mover");
        engine->time().setTimeScale(0);
        const eng::Vec3 before = at("Mover").transform().position();
        runFor(1.0);
        const float moved = at("Mover").transform().position().z - before.z;
        if (ignoreTimescale)
            EXPECT_NEAR(moved, 2.0f, 0.1f);
        else
            EXPECT_EQ(moved, 0.0f);
        engine->time().setTimeScale(1);
    }
}

TEST_F(JeepSceneFixture, JeepFloatingTextHidesWhenTheFirstShowingEnds) {
    engine->scenes().add("Pop", [] {
        auto& pop = eng::createObject("Popper").addComponent<N904::KVRT_SetPopText>();
        pop.floatingTextObject = &eng::createObject("FloatingText");
    });
    openScene("Pop");
    EXPECT_FALSE(shown("FloatingText"));
    auto& pop = first<N904::KVRT_SetPopText>();
    pop.ShowFloatingText();
    EXPECT_TRUE(shown("FloatingText"));
    runFor(3.0);
    pop.ShowFloatingText();
    runFor(1.9);
    EXPECT_TRUE(shown("FloatingText"));
    runFor(0.2);
    EXPECT_FALSE(shown("FloatingText")) << "the first showing ends at five seconds";
    runFor(3.5);
    EXPECT_FALSE(shown("FloatingText"));
}

TEST_F(JeepSceneFixture, JeepGuiManagerStartsWithSoundPausedAndGoesOnToTheModesLevelSelection) {
    engine->scenes().add("Panels", [] {
        auto& gui = eng::createObject("GUIManager").addComponent<N904::KVRT_GUIManager>();
        gui.pausePanel = &eng::createObject("PausePanel");
        gui.tipsPanel = &eng::createObject("TipsPanel");
    });
    openScene("Panels");
    EXPECT_TRUE(engine->audio().paused());
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_TRUE(shown("TipsPanel")) << "the tips panel keeps its scene state";

    openGameplay(2, 1);
    first<N904::KVRT_GUIManager>().GoToNextLevel();
    frames(3);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_LevelSelectionJeep2");
    openGameplay(1, 1);
    first<N904::KVRT_GUIManager>().GoToNextLevel();
    frames(3);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_LevelSelectionJeep1");
}

}  // namespace

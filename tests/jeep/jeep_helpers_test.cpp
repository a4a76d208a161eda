// Small scene helpers of the jeep game: the auto mover in game or real time, the floating
// text's five seconds, and the panel manager's start-up and next-level way.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/reflect/Reflect.h"
#include "jeep/KVRT_AutoMoveAndRotate.h"
#include "jeep/KVRT_GUIManager.h"
#include "jeep/KVRT_SetPopText.h"
#include "JeepSceneFixture.h"
#include "shared/Constant.h"

namespace {

TEST_F(JeepSceneFixture, JeepAutoMoverKeepsRealTimeWhileFrozenOnlyWhenAsked) {
    for (bool ignoreTimescale : {true, false}) {
        // The builder is stored and runs when the scene is opened, so it keeps its own copy of the
        // flag.
        engine->scenes().add("Mover", [ignoreTimescale] {
            auto& m = eng::createObject("Mover").addComponent<N904::KVRT_AutoMoveAndRotate>();
            m.moveUnitsPerSecond.value = {0, 0, 2};
            // The mover also turns by 90 degrees a second. Moving along the world's axes keeps the
            // whole path on z, which is the one axis measured below.
            m.moveUnitsPerSecond.space = eng::Space::World;
            m.rotateDegreesPerSecond.value = {0, 90, 0};
            m.ignoreTimescale = ignoreTimescale;
        });
        openScene("Mover");
        // Time is frozen after the scene is open, so the distance is measured from a position read
        // under the frozen clock.
        engine->time().setTimeScale(0);
        const eng::Vec3 before = at("Mover").transform().position();
        runFor(1.0);
        // In real time 2 units a second for 1 s gives 2.0, with some room for the frame steps. In
        // game time nothing may move, so that case is compared exactly.
        const float moved = at("Mover").transform().position().z - before.z;
        if (ignoreTimescale)
            EXPECT_NEAR(moved, 2.0f, 0.1f);
        else
            EXPECT_EQ(moved, 0.0f);
        // The time scale belongs to the engine and not to the scene, so it is put back before the
        // next pass.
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
    // The second showing comes at 3 s and does not prolong the first. The text is still up at 3 +
    // 1.9 = 4.9 s and gone at 5.1 s.
    pop.ShowFloatingText();
    runFor(1.9);
    EXPECT_TRUE(shown("FloatingText"));
    runFor(0.2);
    EXPECT_FALSE(shown("FloatingText")) << "the first showing ends at five seconds";
    // This reaches 8.6 s, past the 8 s at which the second showing's own five seconds end, and the
    // text must not have come back.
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

    // The same call leads to a different scene in each mode, so it is made from both. Mode two
    // goes first, which shows that the choice follows the open level and is not left over from an
    // earlier one.
    openGameplay(2, 1);
    first<N904::KVRT_GUIManager>().GoToNextLevel();
    frames(3);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_LevelSelectionJeep2");
    openGameplay(1, 1);
    first<N904::KVRT_GUIManager>().GoToNextLevel();
    frames(3);
    EXPECT_EQ(engine->scenes().activeScene().name, "KVRT_LevelSelectionJeep1");
}

// Each panel action as a scene binding runs it: the state number it reports to the host (or
// none), and the time scale and sound pause it leaves. Leaving the level changes neither.
TEST_F(JeepSceneFixture, JeepGuiManagerActionsReportTheirStatesOnly) {
    engine->scenes().add("PanelsWithBridge", [] {
        eng::createObject("Constant").addComponent<Constant>();
        auto& gui = eng::createObject("GUIManager").addComponent<N904::KVRT_GUIManager>();
        gui.pausePanel = &eng::createObject("PausePanel");
        gui.tipsPanel = &eng::createObject("TipsPanel");
    });
    // One row for each action, with what must hold after it. The starting state is frozen and
    // silent, so a row with time scale 1 and sound on proves that the action released both, and a
    // row with 0 and true proves that it left them alone.
    struct Case {
        const char* op;
        int state;  // 0: none reported
        float timeScale;
        bool audioPaused;
        const char* hidden;  // the panel hidden afterwards, if any
    };
    // Before each action the game stands frozen with the pause panel up and the sound paused.
    const Case cases[] = {
        {"ShowPausePanel", 5, 0, true, nullptr},  {"HidePausePanel", 0, 1, false, "PausePanel"},
        {"HideTipsPanel", 0, 1, false, "TipsPanel"}, {"GotoHomeMenu", 1, 0, true, nullptr},
        {"RestartLevel", 2, 0, true, nullptr},    {"GoToNextLevel", 0, 0, true, nullptr},
    };
    // Actions are found by name in the type's registration, the way a scene binding reaches them,
    // so a renamed or unregistered one fails here too.
    const eng::TypeInfo* type = eng::types().find("KVRT_GUIManager");
    ASSERT_NE(type, nullptr);
    for (const Case& c : cases) {
        // A fresh scene for each row keeps the panels hidden by one action from counting for the
        // next. The state is set after opening because the manager's start-up hides the pause
        // panel and sets the time scale to 1.
        openScene("PanelsWithBridge");
        at("PausePanel").setActive(true);
        engine->time().setTimeScale(0);
        engine->audio().setPaused(true);
        // Reports written while the scene was opened must not be counted as the action's own.
        engine->log().clearLines();
        const eng::OperationInfo* op = type->operation(c.op);
        ASSERT_NE(op, nullptr) << c.op;
        op->call(&first<N904::KVRT_GUIManager>(), {});
        // The count catches a report with any state number, so a second or unexpected one fails;
        // the next check looks at the number itself.
        EXPECT_EQ(logCount("changeState"), c.state ? 1 : 0) << c.op;
        if (c.state) { EXPECT_TRUE(logged("changeState" + std::to_string(c.state))) << c.op; }
        EXPECT_EQ(timeScale(), c.timeScale) << c.op;
        EXPECT_EQ(engine->audio().paused(), c.audioPaused) << c.op;
        if (c.hidden) { EXPECT_FALSE(shown(c.hidden)) << c.op; }
    }
}

}  // namespace

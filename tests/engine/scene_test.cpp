// Scene loads: single and additive, at once and in the background, survivors, the active scene.

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/SceneManager.h"

using Lines = std::vector<std::string>;

// Probes write their callbacks into the journal as "label.callback", and take() hands over the
// lines gathered since the last take, so each check covers just the steps between two calls.
class Scenes : public ProbeFixture {
protected:
    Scenes() {
        // Each scene holds one object named after it, with a probe of the same label.
        for (const char* name : {"Menu", "Level", "Overlay"})
            scenes().add(name, [this, name] { probe(name); });
        // Puts changes of the active scene among the probes' lines, so their order can be checked.
        // Before the first load the active scene has no name, which gives "active ->Menu".
        scenes().activeSceneChanged.addListener(
            [this](eng::Scene from, eng::Scene to) { journal.add("active " + from.name + "->" + to.name); });
    }

    eng::SceneManager& scenes() { return engine->scenes(); }
    eng::GameObject* find(const std::string& name) { return engine->world().find(name); }
    std::string activeName() { return scenes().activeScene().name; }
};

TEST_F(Scenes, SingleLoadsReplaceAdditiveLoadsAddAndSurvivorsStay) {
    scenes().loadScene("Menu");
    frames(1);
    // A Ref turns empty when its object is destroyed, so it can be asked after the load, where a
    // plain pointer would dangle.
    const eng::Ref<eng::GameObject> menu = find("Menu");
    eng::GameObject& keeper = eng::createObject("Keeper");
    eng::dontDestroyOnLoad(keeper);
    // Only the parent is marked to survive; the child, made afterwards, must stay because of its
    // parent.
    eng::createObject("KeeperChild", &keeper);
    EXPECT_EQ(journal.take(), (Lines{"Menu.awake", "Menu.onEnable", "active ->Menu", "Menu.start", "Menu.update"}));

    scenes().loadScene("Level");
    frames(1);
    EXPECT_FALSE(menu);
    // The old scene is torn down before the new one wakes, and the active scene changes between
    // onEnable and start. "Menu.freed" comes last: the destroyed probe is kept until the frame's
    // updates are over.
    EXPECT_EQ(journal.take(), (Lines{"Menu.onDisable", "Menu.onDestroy", "Level.awake", "Level.onEnable",
                                     "active Menu->Level", "Level.start", "Level.fixedUpdate", "Level.update",
                                     "Menu.freed"}));
    EXPECT_NE(find("Keeper"), nullptr);
    EXPECT_NE(find("Keeper/KeeperChild"), nullptr);

    scenes().loadScene("Overlay", eng::LoadMode::Additive);
    frames(1);
    EXPECT_NE(find("Level"), nullptr);
    EXPECT_NE(find("Overlay"), nullptr);
    EXPECT_EQ(activeName(), "Level");
    // Level and Overlay. Keeper is still alive but does not count as a loaded scene.
    EXPECT_EQ(scenes().loadedScenes().size(), 2u);
    journal.take();

    // New objects go to the active scene, and leave with it.
    EXPECT_TRUE(scenes().setActiveScene("Overlay"));
    eng::createObject("Spawned");
    EXPECT_EQ(journal.take(), (Lines{"active Level->Overlay"}));
    // A single load removes all loaded scenes, not just the active one; Spawned goes too, as it
    // was made while Overlay was active.
    scenes().loadScene("Menu");
    frames(1);
    EXPECT_EQ(find("Level"), nullptr);
    EXPECT_EQ(find("Overlay"), nullptr);
    EXPECT_EQ(find("Spawned"), nullptr);
    EXPECT_NE(find("Keeper"), nullptr);
    EXPECT_EQ(activeName(), "Menu");
}

TEST_F(Scenes, LoadAtOnceIsBuiltAtTheNextFramesSecondStep) {
    scenes().loadScene("Menu");
    frames(1);
    Probe& asker = probe("Asker", {{"update", once([this](Probe&) { scenes().loadScene("Level"); })}});
    // Keeps the asker alive through the load it asks for, so its own callbacks show where the new
    // scene's fall within the next frame.
    eng::dontDestroyOnLoad(asker.gameObject());
    journal.take();

    frames(1);
    // The request came in the middle of this frame's updates, so the frame finishes with Menu in
    // place.
    EXPECT_EQ(find("Level"), nullptr);
    EXPECT_EQ(journal.take(), (Lines{"Asker.start", "Menu.fixedUpdate", "Asker.fixedUpdate", "Menu.update", "Asker.update"}));
    // Built after the frame's input and before its starts, so the new scene is fully up
    // before anything updates.
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"Menu.onDisable", "Menu.onDestroy", "Level.awake", "Level.onEnable",
                                     "active Menu->Level", "Level.start", "Asker.fixedUpdate",
                                     "Level.fixedUpdate", "Asker.update", "Level.update", "Menu.freed"}));
}

TEST_F(Scenes, BackgroundLoadCompletesTwoFramesLaterWithProgress) {
    scenes().loadScene("Menu");
    frames(1);
    // The old scene stays whole while the load is under way: after one frame progress lies between
    // 0 and 1 and Menu is still there; after the second the scenes have changed places and the
    // operation is done.
    const auto op = scenes().loadSceneAsync("Level");
    EXPECT_FALSE(op->done);
    frames(1);
    EXPECT_FALSE(op->done);
    EXPECT_GT(op->progress, 0.0f);
    EXPECT_LT(op->progress, 1.0f);
    EXPECT_EQ(find("Level"), nullptr);
    EXPECT_NE(find("Menu"), nullptr);
    frames(1);
    EXPECT_TRUE(op->done);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(find("Level"), nullptr);
    EXPECT_EQ(find("Menu"), nullptr);
}

TEST_F(Scenes, AfterFirstSceneHookRunsOnceBeforeItsStarts) {
    scenes().afterFirstSceneLoad([this] { journal.add("first scene " + activeName()); });
    scenes().loadScene("Menu");
    frames(1);
    scenes().loadScene("Level");
    frames(1);
    scenes().loadScene("Overlay", eng::LoadMode::Additive);
    frames(1);
    const Lines lines = journal.take();
    // Three scenes are loaded and the hook runs for the first alone. Its line holds activeName(),
    // so Menu was already the active scene when it ran.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first scene Menu"), 1);
    // The two lines must be neighbours, with nothing between the hook and the first start.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "first scene Menu") + 1,
              std::find(lines.begin(), lines.end(), "Menu.start"));
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndChangesNothing) {
    scenes().loadScene("Menu");
    frames(1);
    journal.take();
    scenes().loadScene("Nowhere");
    const auto op = scenes().loadSceneAsync("Nowhere", eng::LoadMode::Additive);
    frames(3);
    // A background load that cannot work still ends as done, so code waiting for it does not wait
    // for ever.
    EXPECT_TRUE(op->done);
    EXPECT_FALSE(scenes().loadPending());
    EXPECT_EQ(activeName(), "Menu");
    EXPECT_EQ(scenes().loadedScenes().size(), 1u);
    EXPECT_NE(find("Menu"), nullptr);
    int errors = 0;
    for (const eng::LogLine& l : engine->log().lines())
        if (l.kind == eng::LogKind::Error && l.text.find("Nowhere") != std::string::npos) ++errors;
    // One for each request, the plain one and the background one.
    EXPECT_EQ(errors, 2);
    // rfind from position 0 tests how the line begins. Menu goes on updating, but a line such as
    // "active Menu->..." would fail here.
    for (const std::string& line : journal.take()) EXPECT_EQ(line.rfind("Menu.", 0), 0u) << line;
}

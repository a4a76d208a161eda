/*
 * Plays through the front-end scenes as a player would, clicking real buttons found by path, then
 * checks the active scene, the visible objects, the stored preferences and the log. The fixture
 * boots the game to the main menu before each test, and a test that needs another starting point
 * writes its preferences first and then opens that scene. Clicks act at once, but scene loads
 * finish over later frames, so a check on the new scene has to come after settle(). Preferences
 * carry the chosen vehicle, level and unlocks from one scene to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "jeep/KVRT_LevelSelectionManager.h"
#include "jeep/KVRT_VehicleSelector.h"
#include "support/EngineFixture.h"

namespace {

// Helpers look objects up by path on each call, so no pointer is held across a scene change.
class FrontEndTest : public EngineFixture {
protected:
    // Boots like the application and lands on the main menu (test mode skips the notice).
    void SetUp() override {
        bootGame();
        frames(4);
    }
    std::string scene() const { return engine->scenes().activeScene().name; }
    // False for a missing object as well as a hidden one, so EXPECT_FALSE does not prove that the
    // path exists.
    bool active(const std::string& path) const {
        eng::GameObject* o = engine->world().find(path);
        return o && o->activeInHierarchy();
    }
    // Null when the object or its Button is missing. click() asserts on that, while the tests that
    // read interactable dereference the result directly and need a valid path.
    eng::Button* button(const std::string& path) const {
        eng::GameObject* o = engine->world().find(path);
        return o ? o->getComponent<eng::Button>() : nullptr;
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on with its next
    // line.
    void click(const std::string& path) {
        eng::Button* b = button(path);
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->click()) << path;
    }
    // A background load takes a couple of frames.
    void settle() { frames(4); }
};

TEST_F(FrontEndTest, AFreshInstallGoesFromTheMenuToTheFirstLevelOnly) {
    ASSERT_EQ(scene(), "KVRT_MainMenu");
    EXPECT_TRUE(active("Canvas/MainMenuPanel/LockButton"));
    EXPECT_FALSE(active("Canvas/MainMenuPanel/R57Button"));

    click("Canvas/MainMenuPanel/PlayButton");
    // Checked before any frame runs: the state change is logged within the click itself, ahead of
    // the scene load.
    EXPECT_TRUE(logged("changeState5"));
    settle();
    ASSERT_EQ(scene(), "KVRT_VehicleSelection");
    EXPECT_TRUE(active("Canvas/Vehicles/JeepOnShow"));
    EXPECT_FALSE(active("Canvas/Vehicles/HammerOnShow"));
    EXPECT_FALSE(active("Canvas/LeftButton"));  // the bonus vehicle is still locked
    EXPECT_TRUE(active("Canvas/UnlockButton"));

    click("Canvas/SelectButton");
    EXPECT_TRUE(active("Canvas/LoadingScreen"));
    settle();
    ASSERT_EQ(scene(), "KVRT_LevelSelectionJeep1");
    EXPECT_FALSE(active("Canvas/LoadingScreen"));
    for (int level = 1; level <= 10; ++level) {
        const std::string path = "Canvas/Levels/Level" + std::to_string(level);
        EXPECT_EQ(button(path)->interactable, level == 1) << level;
        EXPECT_EQ(active(path + "/Lock"), level != 1) << level;
    }
}

TEST_F(FrontEndTest, TheUnlockCountDecidesTheLevelButtons) {
    // Covers none, some, exactly all and more than all ten levels. With 3 stored, indices 0 to 2
    // (Level1 to Level3) are open and Level4 onwards show their lock; with 12, all ten are open.
    for (int unlocked : {0, 1, 3, 10, 12}) {
        SCOPED_TRACE(unlocked);
        engine->prefs().setInt("TotalLevelUnlockedJeep2", unlocked);
        openScene("KVRT_LevelSelectionJeep2");
        frames(1);
        for (int i = 0; i < 10; ++i) {
            const std::string path = "Canvas/Levels/Level" + std::to_string(i + 1);
            EXPECT_EQ(button(path)->interactable, i < unlocked) << i;
            EXPECT_EQ(active(path + "/Lock"), i >= unlocked) << i;
        }
    }
}

TEST_F(FrontEndTest, ALevelButtonStoresItsLevelAndLoadsItsMode) {
    engine->prefs().setInt("TotalLevelUnlockedJeep1", 5);
    openScene("KVRT_LevelSelectionJeep1");
    frames(1);
    // An empty scene is enough as a load target, since only the active scene's name is checked;
    // has() avoids adding it twice.
    if (!engine->scenes().has("KVRT_GameplayJeep1")) engine->scenes().add("KVRT_GameplayJeep1", [] {});
    engine->log().clearLines();
    click("Canvas/Levels/Level4");
    // The stored level counts from zero, so the Level4 button stores 3.
    EXPECT_EQ(engine->prefs().findInt("CurrentLevelNumberJeep1"), std::optional<int>(3));
    EXPECT_TRUE(logged("changeState2"));
    EXPECT_TRUE(active("Canvas/LoadingScreen"));
    settle();
    EXPECT_EQ(scene(), "KVRT_GameplayJeep1");
}

// A host whose changeState throws does not hold the player on a screen: each press still
// leads on, and each failure is logged once.
TEST_F(FrontEndTest, AThrowingHostStillLeadsFromTheMenuIntoALevel) {
    // Platform and host have to be in place before bootGame, so this test starts again from a new
    // engine instead of the one SetUp booted.
    freshEngine({.testMode = false});
    engine->app().setPlatform(eng::Platform::Android);
    auto host = std::make_unique<eng::ScriptedHost>();
    host->answer("getChannel", "none");
    host->throwOn("changeState");
    // Ownership passes to the engine here, so the host's answers and throws are scripted
    // beforehand.
    engine->host().setApi(std::move(host));
    bootGame("KVRT_MainMenu");
    frames(4);
    ASSERT_EQ(scene(), "KVRT_MainMenu");
    if (!engine->scenes().has("KVRT_GameplayJeep1")) engine->scenes().add("KVRT_GameplayJeep1", [] {});
    const auto exceptions = [this] {
        int n = 0;
        for (const auto& line : engine->log().lines()) n += line.kind == eng::LogKind::Exception;
        return n;
    };
    engine->log().clearLines();
    click("Canvas/MainMenuPanel/PlayButton");
    settle();
    EXPECT_EQ(scene(), "KVRT_VehicleSelection");
    EXPECT_EQ(exceptions(), 1);
    click("Canvas/SelectButton");
    settle();
    ASSERT_EQ(scene(), "KVRT_LevelSelectionJeep1");
    // Cleared again so that the final count of one covers the level click alone.
    engine->log().clearLines();
    click("Canvas/Levels/Level1");
    settle();
    EXPECT_EQ(scene(), "KVRT_GameplayJeep1");
    EXPECT_EQ(engine->prefs().findInt("CurrentLevelNumberJeep1"), std::optional<int>(0));
    EXPECT_EQ(exceptions(), 1);
}

// A level number no button passes (a mis-wired button, a wild call) stores nothing and loads
// nothing; the smallest int once overflowed on the way to the store.
TEST_F(FrontEndTest, ALevelNumberOutsideTheModeIsRefusedWithAnError) {
    openScene("KVRT_LevelSelectionJeep1");
    frames(1);
    // 0 and 11 are the nearest values outside 1 to 10, where a range check off by one would show.
    // INT_MIN has no predecessor, so the check must come before any subtraction that makes the
    // level zero-based.
    for (int level : {0, -1, 11, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(level);
        engine->log().clearLines();
        eng::GameObject* manager = nullptr;
        for (eng::GameObject* o : engine->world().objects())
            if (o->alive() && o->getComponent<N904::KVRT_LevelSelectionManagerJeep1>()) manager = o;
        ASSERT_NE(manager, nullptr);
        // Called directly because no button passes these numbers.
        manager->getComponent<N904::KVRT_LevelSelectionManagerJeep1>()->LevelClicked(level);
        EXPECT_FALSE(engine->prefs().hasKey("CurrentLevelNumberJeep1"));
        EXPECT_TRUE(logged("no level " + std::to_string(level) + "; levels are 1 to 10"));
        EXPECT_FALSE(logged("changeState2"));
        // Gives a wrongly started load the frames it would need to show up as a scene change.
        settle();
        EXPECT_EQ(scene(), "KVRT_LevelSelectionJeep1");
    }
}

TEST_F(FrontEndTest, VehiclesWrapBothWaysAndOnlyTheFirstThreeMayBeConfirmed) {
    eng::GameObject& root = eng::createObject("Selector");
    eng::Button& confirm = eng::createObject("Confirm").addComponent<eng::Button>();
    std::vector<eng::Ref<eng::GameObject>> vehicles;
    for (int i = 0; i < 4; ++i) vehicles.emplace_back(&eng::createObject("Vehicle" + std::to_string(i)));
    engine->prefs().setInt("VehicleModeSelected", 3);
    root.setActive(false);  // fields first, as a scene sets them, then the component wakes
    auto& selector = root.addComponent<N904::KVRT_VehicleSelector>();
    selector.vehicleList = vehicles;
    selector.disableButton = eng::Ref<eng::Button>(&confirm);
    root.setActive(true);
    EXPECT_EQ(selector.selected(), 3);
    EXPECT_TRUE(vehicles[3]->activeSelf());
    EXPECT_FALSE(vehicles[0]->activeSelf());

    // Four vehicles: right from 3 wraps to 0, and left from 0 wraps back to 3, the one index here
    // that disables the confirm button.
    selector.ToggleRight();
    EXPECT_EQ(selector.selected(), 0);
    EXPECT_TRUE(confirm.interactable);
    EXPECT_TRUE(vehicles[0]->activeSelf());
    EXPECT_FALSE(vehicles[3]->activeSelf());
    selector.ToggleLeft();
    EXPECT_EQ(selector.selected(), 3);
    EXPECT_FALSE(confirm.interactable);
    EXPECT_EQ(engine->prefs().findInt("VehicleModeSelected"), std::optional<int>(3));
    selector.ToggleLeft();
    EXPECT_EQ(selector.selected(), 2);
    EXPECT_TRUE(confirm.interactable);

    // A vehicle without a mode stays on this screen rather than behind the loading screen.
    selector.ConfirmSelectButton();
    // Index 2 can be confirmed yet has no mode. The selector was built in the main menu scene, so
    // still being there after these frames means nothing was loaded.
    settle();
    EXPECT_EQ(scene(), "KVRT_MainMenu");
    EXPECT_TRUE(logged("has no game mode"));
}

TEST_F(FrontEndTest, TheMiniGameUnlockShowsItsEntryAndPersists) {
    click("Canvas/MainMenuPanel/LockButton");
    EXPECT_TRUE(active("Canvas/MainMenuPanel/R57Button"));
    EXPECT_FALSE(active("Canvas/MainMenuPanel/LockButton"));
    EXPECT_EQ(engine->prefs().findInt("unlockR57"), std::optional<int>(1));
    // Reopening the scene shows that the entry's visibility comes from the stored unlock, not from
    // the objects the click changed.
    openScene("KVRT_MainMenu");
    frames(1);
    EXPECT_TRUE(active("Canvas/MainMenuPanel/R57Button"));
    click("Canvas/MainMenuPanel/R57Button");
    frames(1);
    EXPECT_EQ(scene(), "Main");
}

}  // namespace

/*
 * Tests how events travel from the scene's EventManager to MyScript listeners, which are either a
 * tip popup or plain trigger targets. addScene() registers a scene with both kinds, and a test
 * opens it and runs a frame before it sends events through EventManager::Instance. Listeners hide
 * once they have subscribed, so most results are read as objects becoming active again. The tests
 * also cover the change of hub between scenes, a scene without a hub and a destroyed listener.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/EventManager.h"
#include "shared/MyScript.h"
#include "support/EngineFixture.h"

namespace {

class EventManagerTest : public EngineFixture {
protected:
    // A scene with a hub (unless `hub` is false), a tip popup and two trigger listeners.
    void addScene(const std::string& name, bool hub = true) {
        // The builder runs when the scene is opened, not here, and captures the fixture for its
        // click counter.
        engine->scenes().add(name, [this, hub] {
            if (hub) eng::createObject("EventManager").addComponent<EventManager>();
            eng::GameObject& popup = eng::createObject("Popup");
            auto& tip = popup.addComponent<MyScript>();
            tip.mode = Mode::TipPopup;
            // Message and OkButton are children of the popup, so hiding the popup hides them too.
            eng::GameObject& message = eng::createObject("Message", &popup);
            tip.text = &message.addComponent<eng::Text>();
            eng::GameObject& ok = eng::createObject("OkButton", &popup);
            tip.button = &ok.addComponent<eng::Button>();
            // What the scene itself wired to the button stays through every popup.
            tip.button->onClick.addPersistentListener([this] { ++sceneClicks; });
            for (const char* n : {"Star1", "Star2"}) eng::createObject(n).addComponent<MyScript>().mode = Mode::None;
        });
    }
    // Found hidden or shown.
    eng::GameObject* object(const std::string& name) const {
        // The world's list can still hold destroyed objects, so alive() is tested before the name
        // counts as a match.
        for (const auto& o : engine->world().objects())
            if (o->alive() && o->name() == name) return o;
        return nullptr;
    }
    // False both for an object that is missing and for one that is hidden; use object() to tell
    // these apart.
    bool active(const std::string& path) const {
        eng::GameObject* o = engine->world().find(path);
        return o && o->activeInHierarchy();
    }
    int errors() const {
        int n = 0;
        for (const auto& l : engine->log().lines()) n += l.kind == eng::LogKind::Error;
        return n;
    }
    int sceneClicks = 0;
};

TEST_F(EventManagerTest, EachSceneHasOneHubAndANewScenesHubTakesTheSlot) {
    addScene("First");
    addScene("Second");
    engine->scenes().add("Crowded", [] {
        eng::createObject("Hub1").addComponent<EventManager>();
        eng::createObject("Hub2").addComponent<EventManager>();
    });
    openScene("First");
    EventManager* first = EventManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "EventManager");

    openScene("Second");
    frames(1);
    ASSERT_TRUE(EventManager::Instance);
    EXPECT_NE(EventManager::Instance.get(), first);
    // The new scene's listeners are on the new hub and answer its events.
    EventManager::Instance->TriggerEvent("ActivateObject", 0);
    EXPECT_TRUE(active("Star1"));

    openScene("Crowded");
    frames(1);
    // Within one scene the hub created first keeps the slot, and the later one is removed together
    // with its object.
    EXPECT_EQ(EventManager::Instance->gameObject().name(), "Hub1");
    EXPECT_EQ(object("Hub2"), nullptr);
}

TEST_F(EventManagerTest, TheSecondOfTwoTipsRunsOnceWhenConfirmedAndThePopupHides) {
    addScene("Tips");
    openScene("Tips");
    frames(1);
    EXPECT_FALSE(active("Popup"));  // hidden at once, still subscribed

    std::vector<std::string> ran;
    bool shownWhileActing = false;
    EventManager::Instance->OnTipPopup("PopupTip", "first?", [&] { ran.push_back("first"); });
    // The second tip comes before the first is answered. It replaces both text and action, so
    // "first" must never be run.
    EventManager::Instance->OnTipPopup("PopupTip", "second?", [&] {
        ran.push_back("second");
        shownWhileActing = active("Popup");
    });
    EXPECT_TRUE(active("Popup"));
    EXPECT_EQ(engine->world().find("Popup/Message")->getComponent<eng::Text>()->text, "second?");

    auto& ok = *engine->world().find("Popup/OkButton")->getComponent<eng::Button>();
    EXPECT_TRUE(ok.click());
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_TRUE(shownWhileActing);  // the action runs before the popup hides
    EXPECT_FALSE(active("Popup"));
    // The scene's own listener ran once with the single click: swapping the tip's action twice
    // neither removed nor doubled it.
    EXPECT_EQ(sceneClicks, 1);

    // Other names reach no popup; "ActivateObject" shows every trigger listener, whatever its data.
    EventManager::Instance->OnTipPopup("Other", "x", [&] { ran.push_back("other"); });
    EXPECT_FALSE(active("Popup"));
    // An unknown event name is ignored by the trigger listeners, which shows that the name, not
    // the data, decides.
    EventManager::Instance->TriggerEvent("Something", 1);
    EXPECT_FALSE(active("Star1"));
    EventManager::Instance->TriggerEvent("ActivateObject", 42);
    EXPECT_TRUE(active("Star1"));
    EXPECT_TRUE(active("Star2"));
}

TEST_F(EventManagerTest, AMissingHubOrAListenerThatIsGoneLogsOneErrorAndDoesNothing) {
    addScene("NoHub", false);
    openScene("NoHub");
    frames(1);
    EXPECT_EQ(errors(), 3);  // one per listener: the popup and the two stars
    EXPECT_FALSE(active("Popup"));

    addScene("Tips");
    openScene("Tips");
    frames(1);
    // The three errors from the scene without a hub are still in the log and would otherwise be
    // counted below.
    engine->log().clearLines();
    // The star is destroyed after it subscribed, so the hub still meets its entry when the event
    // is sent.
    eng::destroy(*object("Star1"));
    frames(1);
    EventManager::Instance->TriggerEvent("ActivateObject", 0);
    EXPECT_EQ(errors(), 1);
    // The dead entry must not end the delivery: the star subscribed after it still gets the event.
    EXPECT_TRUE(active("Star2"));
}

}  // namespace

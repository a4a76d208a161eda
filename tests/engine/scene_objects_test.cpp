// Objects written as data among objects a scene assembly makes in code: the data's references
// and calls may name objects made after it, and links fill in the assembly's own components.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/reflect/EngineRegistration.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Gives each test a fresh Engine with default options. The objects come from JSON held in the
// tests, so no asset folder is set up.
class SceneObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::registerEngineClasses();
        engine = std::make_unique<eng::Engine>();
    }
    // Counts every error in the log, whatever its text, so a test that expects a number also
    // proves there were no others.
    int errors() const {
        int n = 0;
        for (const auto& line : engine->log().lines()) n += line.kind == eng::LogKind::Error;
        return n;
    }
    std::unique_ptr<eng::Engine> engine;
};

// Meter appears as a call target and in "links" but not in "objects": the test has to make it in
// code.
const char* kScreen = R"({
  "objects": [{"name": "Canvas", "children": [
    {"name": "Go", "components": [{"type": "Button",
        "onClick": [{"target": "Meter", "call": "Slider.setValue", "args": [4]}]}]},
    {"name": "Label", "components": [{"type": "Text", "text": "made first"}]}]}],
  "links": [{"object": "Meter", "components": [{"type": "Slider", "maxValue": 10, "interactable": false}]}]
})";

TEST_F(SceneObjectsTest, DataCallsAndLinksReachObjectsMadeAfterIt) {
    const eng::Value data = eng::Value::parse(kScreen);
    eng::SceneObjects screen(*engine, "screen");
    const auto made = screen.make(data["objects"]);
    // Children count too: Canvas, Go and Label.
    ASSERT_EQ(made.size(), 3u);
    ASSERT_NE(screen.find("Canvas/Go"), nullptr);
    // Made after the data's objects but before link(), which looks its objects up by name and logs
    // an error for one it does not find.
    auto& meter = engine->world().create("Meter").addComponent<eng::Slider>();
    screen.link(data["links"]);
    screen.setFields();
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(screen.find("Canvas/Label")->getComponent<eng::Text>()->text, "made first");
    EXPECT_EQ(meter.maxValue, 10);
    EXPECT_FALSE(meter.interactable);
    // The call was written as data before Meter existed. It now has to reach the slider and pass
    // 4, which lies below the maximum of 10 set by the link.
    screen.find("Canvas/Go")->getComponent<eng::Button>()->onClick.invoke();
    EXPECT_EQ(meter.value, 4);
}

TEST_F(SceneObjectsTest, ABadLinkIsOneErrorAndTheOthersStillApply) {
    const eng::Value links = eng::Value::parse(R"([
        {"object": "Nobody", "components": [{"type": "Slider", "maxValue": 3}]},
        {"object": "Meter", "components": [{"type": "Text", "text": "no text here"},
                                           {"type": "Slider", "maxValue": 7, "noSuchField": 1}]}])");
    auto& meter = engine->world().create("Meter").addComponent<eng::Slider>();
    eng::SceneObjects screen(*engine, "screen");
    screen.link(links);
    screen.setFields();
    EXPECT_EQ(errors(), 3);  // no object, no Text on it, no such field
    EXPECT_TRUE(engine->log().contains("screen: no object \"Nobody\" to link"));
    // The good value stands after a link to nobody and a missing Text, and beside an unknown
    // field; none of the three may stop it.
    EXPECT_EQ(meter.maxValue, 7);
}

// Builds a child of its own where it stands in the data, as a level's content does.
class Grower : public eng::Behaviour {
public:
    std::string childName;
    // `before` names an object listed ahead of this one and `after` one listed behind it, to show
    // which references can be met at build time.
    eng::Ref<eng::GameObject> before;
    eng::Ref<eng::GameObject> after;
    bool sawBefore = false;
    bool laterObjectMade = false;

    // Runs while the data is still being turned into objects. It notes what exists at that moment,
    // since afterwards First and Last are both there and the order could no longer be told.
    void build() {
        sawBefore = before.get() != nullptr;
        laterObjectMade = gameObject().world().findByPath("Last", true) != nullptr;
        gameObject().world().create(childName, &gameObject());
    }
};

TEST_F(SceneObjectsTest, AClassThatBuildsInPlaceBuildsBeforeTheObjectsAfterIt) {
    // The type registry is not part of the engine and outlives it, so the class is added only if
    // an earlier run in this process has not done so.
    if (!eng::types().find("Grower"))
        eng::types()
            .add<Grower>("Grower")
            .field(REFLECTED(Grower, childName))
            .field(REFLECTED(Grower, before))
            .field(REFLECTED(Grower, after))
            .buildsInPlace(&Grower::build);
    const eng::Value data = eng::Value::parse(R"([
        {"name": "First"},
        {"name": "Grower", "components": [{"type": "Grower", "childName": "Grown", "before": "First", "after": "Last"}]},
        {"name": "Last"}])");
    eng::SceneObjects scene(*engine, "scene");
    scene.make(data);
    scene.setFields();
    const auto* grower = scene.find("Grower")->getComponent<Grower>();
    EXPECT_TRUE(grower->sawBefore);
    EXPECT_FALSE(grower->laterObjectMade);
    // The child's name comes from the data, so this path exists only if childName was set before
    // build() ran.
    EXPECT_NE(engine->world().findByPath("Grower/Grown"), nullptr);
    // Its fields were set when it was made: a reference to an object made after it is refused.
    EXPECT_EQ(errors(), 1);
    // Last exists by now, but the refused reference is not tried again and stays empty.
    EXPECT_EQ(grower->after.get(), nullptr);
}

}  // namespace

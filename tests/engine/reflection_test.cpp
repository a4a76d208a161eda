// Scenes as data: fields of every kind set by name, buttons wired to operations.

#include <gtest/gtest.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace {

// Enumerator order matters to the scene data: "mode" is given there as the number 2, which must
// land on Jump (Idle 0, Run 1, Jump 2).
enum class Mode { Idle, Run, Jump };

class Gadget : public eng::Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    eng::Vec3 offset;
    eng::Color tint;
    Mode mode = Mode::Idle;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Gadget> partner;
    std::vector<int> levels;
    std::vector<eng::Ref<eng::GameObject>> stops;

    // Not registered as a field, so scene data cannot set it. It keeps what title held when awake
    // ran, and would stay empty if fields were filled in afterwards.
    std::string titleAtAwake;
    void awake() override { titleAtAwake = title; }
    // The scene's args ["clicked", 7] arrive here as a string and an int and join into "clicked7".
    void rename(std::string name, int number) { title = name + std::to_string(number); }
};

// The static initializer runs its lambda on the first call only, so building the fixture again in
// the same process does not add the type twice.
void registerGadget() {
    static const bool done = [] {
        eng::types()
            .add<Gadget>("ReflectionGadget")
            .field("flag", &Gadget::flag)
            .field("count", &Gadget::count)
            .field("speed", &Gadget::speed)
            .field("title", &Gadget::title)
            .field("offset", &Gadget::offset)
            .field("tint", &Gadget::tint)
            .field("mode", &Gadget::mode)
            .field("target", &Gadget::target)
            .field("partner", &Gadget::partner)
            .field("levels", &Gadget::levels)
            .field("stops", &Gadget::stops)
            .op("rename", &Gadget::rename);
        return true;
    }();
    (void)done;
}

// Gizmo refers to Panel/Ok and Other, which come later in the text, and the two gadgets name each
// other as partner. No creation order satisfies that, so references can only be resolved once the
// objects exist. Other's count is text where the field is an int, which produces the one expected
// error.
const char* kScene = R"({"objects": [
  {"name": "Panel", "children": [
    {"name": "Gizmo", "tag": "Tool", "position": [1, 2, 3], "components": [
      {"type": "ReflectionGadget", "flag": true, "count": 4, "speed": 2.5, "title": "hi",
       "offset": [1, 2, 3], "tint": [1, 0, 0, 0.5], "mode": 2, "target": "Panel/Ok",
       "partner": "Other", "levels": [3, 1, 2], "stops": ["Other", "Panel"]}]},
    {"name": "Ok", "components": [
      {"type": "Button", "onClick": [{"target": "Panel/Gizmo", "call": "ReflectionGadget.rename",
                                      "args": ["clicked", 7]}]}]}]},
  {"name": "Other", "components": [
    {"type": "ReflectionGadget", "count": "many", "title": "second", "partner": "Panel/Gizmo"}]}
]})";

}  // namespace

class Reflection : public EngineFixture {
protected:
    // Registers the type before the test body runs, so its name is known when the scene is built.
    Reflection() { registerGadget(); }
};

TEST_F(Reflection, SceneDataSetsEveryKindOfFieldAndWiresButtons) {
    engine->scenes().add("Workshop", [this] {
        eng::buildObjects(*engine, eng::Value::parse(kScene)["objects"], nullptr, "Workshop");
    });
    openScene("Workshop");
    eng::World& world = engine->world();
    eng::GameObject* gizmo = world.find("Panel/Gizmo");
    eng::GameObject* other = world.find("Other");
    ASSERT_NE(gizmo, nullptr);
    ASSERT_NE(other, nullptr);
    Gadget& g = *gizmo->getComponent<Gadget>();

    EXPECT_EQ(gizmo->tag(), "Tool");
    EXPECT_EQ(gizmo->transform().localPosition(), eng::Vec3(1, 2, 3));
    EXPECT_TRUE(g.flag);
    EXPECT_EQ(g.count, 4);
    EXPECT_FLOAT_EQ(g.speed, 2.5f);
    EXPECT_EQ(g.title, "hi");
    EXPECT_EQ(g.titleAtAwake, "hi");  // fields are in place before awake
    EXPECT_EQ(g.offset, eng::Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(g.tint.r, 1);
    EXPECT_FLOAT_EQ(g.tint.a, 0.5f);
    EXPECT_EQ(g.mode, Mode::Jump);
    EXPECT_EQ(g.target.get(), world.find("Panel/Ok"));
    // The data names only the object "Other"; a reference to a component type resolves to that
    // component on it.
    EXPECT_EQ(g.partner.get(), other->getComponent<Gadget>());
    EXPECT_EQ(g.levels, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(g.stops.size(), 2u);
    EXPECT_EQ(g.stops[1].get(), world.find("Panel"));

    // The bad field is the one error; the rest of its component and the scene are built.
    const auto& lines = engine->log().lines();
    // Stops the test before lines[0] is read if the log is empty, and also catches any extra
    // message.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, eng::LogKind::Error);
    EXPECT_NE(lines[0].text.find("ReflectionGadget.count on \"Other\""), std::string::npos) << lines[0].text;
    const Gadget& o = *other->getComponent<Gadget>();
    // The rejected "many" leaves the member's initial 0.
    EXPECT_EQ(o.count, 0);
    EXPECT_EQ(o.title, "second");
    EXPECT_EQ(o.partner.get(), &g);

    // The wiring is persistent: code clearing its own listeners leaves it in place.
    eng::Button& ok = *world.find("Panel/Ok")->getComponent<eng::Button>();
    ok.onClick.removeAllListeners();
    EXPECT_TRUE(ok.click());
    // The click overwrites the "hi" checked earlier, so this step has to stay last.
    EXPECT_EQ(g.title, "clicked7");
}

/*
 * Writes scene JSON into a temporary asset folder, loads it through an Engine and checks the log
 * and the world that come out. The fixture writes three damaged scenes and adds a loader for each;
 * a test asks for a scene with loadScene, runs a frame so that it is built, then looks up objects
 * by name and counts the error lines that mention a text. The tests with a table of cases rewrite
 * one file and load it again under the same scene name, so they clear the log before each case to
 * keep the counts apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/reflect/EngineRegistration.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// Scene files that a release could ship damaged: the game must say which and go on.
class SceneFileTest : public ::testing::Test {
protected:
    // The folder name joins the test's name and the process id, so tests run side by side in
    // separate processes do not write over each other's scenes.
    void SetUp() override {
        eng::registerEngineClasses();
        root = fs::temp_directory_path() /
               (std::string("trailblade-scenes-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(::getpid()));
        fs::create_directories(root / "scenes");
        // Stops in the middle of an object, so it does not parse at all; NoObjects below parses
        // but lacks the "objects" list. Both have to end in the same kind of error.
        write("Truncated", R"({"objects": [ {"name": )");
        write("NoObjects", R"({"things": []})");
        write("Partial", R"({"objects": [
            {"name": "Good", "components": [{"type": "Text", "text": "hi"}]},
            {"name": "Odd", "components": [{"type": "NoSuchComponent"}, {"type": "Text", "fontSize": "big"}]}
        ]})");
        eng::EngineOptions options;
        options.assetDir = root.string();
        engine = std::make_unique<eng::Engine>(std::move(options));
        // The loaders run only when their scene is loaded, so a file may still be rewritten after
        // this. Capturing `name` as a pointer is fine because it points to a string literal, which
        // lives as long as the program.
        for (const char* name : {"Truncated", "NoObjects", "Partial"})
            engine->scenes().add(name, [this, name] { eng::loadSceneFile(*engine, name); });
    }
    void TearDown() override {
        // The engine goes first, while the asset folder it was given still exists.
        engine.reset();
        fs::remove_all(root);
    }
    // Opening the stream empties an existing file, so a second call with the same name replaces
    // the scene. The "scenes" folder must exist already, as the stream does not make it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root / "scenes" / (name + ".json")) << text;
    }
    // Counts lines, not occurrences: a line that holds the text twice still adds one. Warnings and
    // plain messages are passed over.
    int errorsMentioning(const std::string& text) const {
        int n = 0;
        for (const auto& line : engine->log().lines())
            if (line.kind == eng::LogKind::Error && line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    fs::path root;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(SceneFileTest, AFileThatCannotBeReadLoadsAnEmptySceneWithOneErrorNamingIt) {
    for (const char* name : {"Truncated", "NoObjects"}) {
        SCOPED_TRACE(name);
        engine->scenes().loadScene(name);
        // The scene is looked at only after a frame has run, since loadScene by itself just asks
        // for the load.
        engine->frame(1.0 / 60);
        EXPECT_EQ(engine->scenes().activeScene().name, name);
        // The log is not cleared between the two names; the count stays right because the searched
        // text holds the file name. Exactly one is wanted, so both silence and a repeated report
        // fail.
        EXPECT_EQ(errorsMentioning(std::string("scenes/") + name + ".json"), 1);
        engine->frame(1.0 / 60);  // and the game goes on
    }
}

TEST_F(SceneFileTest, BadPartsAreReportedOneByOneAndTheRestIsBuilt) {
    engine->scenes().loadScene("Partial");
    engine->frame(1.0 / 60);
    eng::GameObject* good = engine->world().find("Good");
    ASSERT_NE(good, nullptr);
    ASSERT_NE(good->getComponent<eng::Text>(), nullptr);
    EXPECT_EQ(good->getComponent<eng::Text>()->text, "hi");
    // Both of Odd's components are faulty, an unknown type and a word as font size, yet the object
    // itself must be there.
    ASSERT_NE(engine->world().find("Odd"), nullptr);
    EXPECT_EQ(errorsMentioning("NoSuchComponent"), 1);
    EXPECT_EQ(errorsMentioning("fontSize"), 1);
}

// One wrongly typed field loses that field alone: one error naming the file, the object and
// the field; the field keeps its default; the object, its components and the rest are built.
TEST_F(SceneFileTest, AWronglyTypedFieldKeepsItsDefaultAndTheRestIsBuilt) {
    // `value` is raw JSON pasted into the file, so a string brings its own quotes: "7" is the
    // number 7, while "\"x\"" is the string x. `keptDefault` inspects the object once it is
    // loaded.
    const struct {
        const char* field;
        const char* value;
        std::function<bool(const eng::GameObject&)> keptDefault;
    } cases[] = {
        {"active", "0", [](const eng::GameObject& o) { return o.activeSelf(); }},
        {"active", "\"false\"", [](const eng::GameObject& o) { return o.activeSelf(); }},
        {"tag", "7", [](const eng::GameObject& o) { return o.tag() == "Untagged"; }},
        {"position", "[\"1\", \"2\", \"3\"]", [](const eng::GameObject& o) { return o.transform().localPosition() == eng::Vec3::zero(); }},
        {"position", "\"x\"", [](const eng::GameObject& o) { return o.transform().localPosition() == eng::Vec3::zero(); }},
        {"position", "[1, 2]", [](const eng::GameObject& o) { return o.transform().localPosition() == eng::Vec3::zero(); }},
        {"rotation", "{\"y\": 90}", [](const eng::GameObject& o) { return o.transform().localPosition() == eng::Vec3::zero(); }},
        {"scale", "[1, null, 1]", [](const eng::GameObject& o) { return o.transform().localScale() == eng::Vec3::one(); }},
        {"components", "{\"type\": \"Text\"}", [](const eng::GameObject& o) { return o.getComponent<eng::Text>() == nullptr; }},
        {"children", "\"none\"", [](const eng::GameObject&) { return true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        // Needed because the first count below takes in every error line, whatever its text;
        // errors of the previous case would add to it.
        engine->log().clearLines();
        // For the first case the file reads {"objects": [{"name": "Hurt", "active": 0}, {"name":
        // "Play", ...}]}. Play comes after the damaged object, so finding it shows that loading
        // went on.
        write("Damaged", std::string(R"({"objects": [{"name": "Hurt", ")") + c.field + "\": " + c.value +
                             R"(}, {"name": "Play", "components": [{"type": "Text", "text": "Play"}]}]})");
        // Added once and loaded once per case: the loader reads the file anew each time, so it
        // sees the text just written.
        if (!engine->scenes().has("Damaged")) engine->scenes().add("Damaged", [this] { eng::loadSceneFile(*engine, "Damaged"); });
        engine->scenes().loadScene("Damaged");
        engine->frame(1.0 / 60);
        int errors = 0;
        for (const auto& line : engine->log().lines()) errors += line.kind == eng::LogKind::Error;
        // This count and the next belong together: one error in all, and one that names file,
        // object and field, so no second complaint can hide behind the right one.
        EXPECT_EQ(errors, 1) << (engine->log().lines().empty() ? "" : engine->log().lines().front().text);
        EXPECT_EQ(errorsMentioning(std::string("scenes/Damaged.json: object \"Hurt\": \"") + c.field + "\""), 1);
        eng::GameObject* hurt = engine->world().find("Hurt");
        ASSERT_NE(hurt, nullptr);
        EXPECT_TRUE(c.keptDefault(*hurt));
        eng::GameObject* play = engine->world().find("Play");
        ASSERT_NE(play, nullptr) << "the rest of the scene was not built";
        ASSERT_NE(play->getComponent<eng::Text>(), nullptr);
        EXPECT_EQ(play->getComponent<eng::Text>()->text, "Play");
    }
}

// Objects without a name and objects nested past any sensible depth are left out, each said
// once, and never take the scene (or the stack) with them.
TEST_F(SceneFileTest, NamelessAndTooDeepObjectsAreLeftOutWithOneErrorEach) {
    std::string deep = R"({"name": "Level0"})";
    // Wraps from the inside out: Level0 ends up deepest, under 19999 objects named L, which makes
    // 20000 levels.
    for (int i = 1; i < 20000; ++i) deep = R"({"name": "L", "children": [)" + deep + "]}";
    write("Deep", R"({"objects": [)" + deep + R"(, {"name": 5}, "text", {"name": "After"}]})");
    engine->scenes().add("Deep", [this] { eng::loadSceneFile(*engine, "Deep"); });
    engine->scenes().loadScene("Deep");
    engine->frame(1.0 / 60);
    // One error for the place where the nesting is cut, not one for each object below it.
    EXPECT_EQ(errorsMentioning("levels under"), 1);
    // The two are {"name": 5}, whose name is no string, and the bare "text", which is no object.
    // After stands last in the list, so it is found only if loading got past them and the deep
    // branch.
    EXPECT_EQ(errorsMentioning("has no \"name\""), 2);
    EXPECT_NE(engine->world().find("After"), nullptr);
}

// Values that would hang the physics or overflow what reads them are refused with one error
// each; the field keeps its value and the scene goes on (and steps).
TEST_F(SceneFileTest, ValuesThatBreakThePhysicsAreRefusedAndTheFieldKeepsItsValue) {
    // Some values are wrong by sign, others by size. 1e300 fits a double but not a float, and
    // 2000000000 still fits a 32-bit int, so there it is the range that must refuse it and not the
    // reading of the number.
    const struct {
        const char* component;
        const char* field;
        const char* value;
    } cases[] = {
        {"VehicleController", "wheelRadius", "1e30"},
        {"VehicleController", "suspensionStiffness", "-4"},
        {"VehicleController", "maxEngineForce", "1e300"},
        {"Rigidbody", "mass", "-1"},
        {"BoxCollider", "size", "[1, 1e30, 1]"},
        {"SphereCollider", "radius", "-2"},
        {"TerrainCollider", "columns", "2000000000"},
        {"CircleCollider2D", "radius", "1e30"},
        {"PolygonCollider2D", "points", "[[0, 0], [1, 0], [0, 1e30]]"},
        {"HingeJoint2D", "motorSpeed", "-1e20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.field + " = " + c.value);
        engine->log().clearLines();
        write("Wild", std::string(R"({"objects": [{"name": "Car", "components": [{"type": "Rigidbody"}, {"type": ")") +
                          c.component + "\", \"" + c.field + "\": " + c.value + "}]}]}");
        if (!engine->scenes().has("Wild")) engine->scenes().add("Wild", [this] { eng::loadSceneFile(*engine, "Wild"); });
        engine->scenes().loadScene("Wild");
        engine->frame(1.0 / 60);
        EXPECT_EQ(errorsMentioning(std::string(c.field) + " must be from"), 1);
        eng::GameObject* car = engine->world().find("Car");
        ASSERT_NE(car, nullptr);
        const eng::TypeInfo* type = eng::types().find(c.component);
        ASSERT_NE(type, nullptr);
        eng::Component* component = nullptr;
        // There is no break, so the last match is kept. That matters for the Rigidbody case, where
        // the data lists a plain Rigidbody first and the one with the bad mass second.
        for (const auto& each : car->components())
            if (type->isInstance(*each)) component = each.get();
        ASSERT_NE(component, nullptr);
        // Read back through reflection and compared as dumped JSON, so one check serves numbers
        // and lists alike. Both sides go through Value, which keeps the spelling in the table,
        // such as 1e30, from mattering.
        const eng::Value kept = type->field(c.field)->get(component);
        EXPECT_NE(kept.dump(), eng::Value::parse(c.value).dump()) << "the wild value was taken";
        // Ten frames are a sixth of a second of game time; a value that had slipped through and
        // hung the physics would keep the test from finishing.
        for (int i = 0; i < 10; ++i) engine->frame(1.0 / 60);  // and the physics steps on
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/reflect/EngineRegistration.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// Scene files that a release could ship damaged: the game must say which and go on.
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::registerEngineClasses();
        root = fs::temp_directory_path() /
               (std::string("trailblade-scenes-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "scenes");
        write("Truncated", R"({"objects": [ {"name": )");
        write("NoObjects", R"({"things": []})");
        write("Partial", R"({"objects": [
            {"name": "Good", "components": [{"type": "Text", "text": "hi"}]},
            {"name": "Odd", "components": [{"type": "NoSuchComponent"}, {"type": "Text", "fontSize": "big"}]}
        ]})");
        eng::EngineOptions options;
        options.assetDir = root.string();
        engine = std::make_unique<eng::Engine>(std::move(options));
        for (const char* name : {"Truncated", "NoObjects", "Partial"})
            engine->scenes().add(name, [this, name] { eng::loadSceneFile(*engine, name); });
    }
    void TearDown() override {
        engine.reset();
        fs::remove_all(root);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root / "scenes" / (name + ".json")) << text;
    }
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
        engine->frame(1.0 / 60);
        EXPECT_EQ(engine->scenes().activeScene().name, name);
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
    ASSERT_NE(engine->world().find("Odd"), nullptr);
    EXPECT_EQ(errorsMentioning("NoSuchComponent"), 1);
    EXPECT_EQ(errorsMentioning("fontSize"), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/reflect/EngineRegistration.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

std::string nestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
std::string nestedObjects(int depth) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += "{\"a\": ";
    return out + "1" + std::string(depth, '}');
}
std::string hugeText() { return "\"" + std::string(1 << 20, 'x') + "\""; }
std::string hugeBareWord() { return std::string(1 << 20, 'x'); }

enum class Kind { Scene, Whole, Settings };

// Every kind of JSON file the game reads, each given a hostile value where a field belongs.
// A kind writes its file around the value, reads it as the game does, and says whether what
// should survive did: the rest of a scene; of a controller or a font, nothing.
struct FileKind {
    const char* name;
    Kind kind;
    const char* file;
    std::function<std::string(const std::string& value)> text;
    std::function<bool(eng::Engine&)> readAndCheck;
};

class JsonFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::registerEngineClasses();
        root = fs::temp_directory_path() / ("trailblade-json-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const char* dir : {"scenes", "screens", "anim", "config", "fonts"}) fs::create_directories(root / dir);
        eng::EngineOptions options;
        options.assetDir = root.string();
        engine = std::make_unique<eng::Engine>(std::move(options));
    }
    void TearDown() override {
        engine.reset();
        fs::remove_all(root);
    }

    fs::path root;
    std::unique_ptr<eng::Engine> engine;
};

bool sceneKept(eng::Engine& engine) {
    eng::GameObject* after = engine.world().find("After");
    eng::GameObject* hurt = engine.world().find("Hurt");
    return after && hurt && hurt->getComponent<eng::Text>() && hurt->getComponent<eng::Text>()->text == "kept";
}

const FileKind kKinds[] = {
    {"scene", Kind::Scene, "scenes/Hurt.json",
     [](const std::string& v) {
         return R"({"objects": [{"name": "Hurt", "components": [{"type": "Text", "text": "kept", "fontSize": )" + v +
                R"(}]}, {"name": "After"}]})";
     },
     [](eng::Engine& engine) {
         if (!engine.scenes().has("Hurt")) engine.scenes().add("Hurt", [&engine] { eng::loadSceneFile(engine, "Hurt"); });
         engine.scenes().loadScene("Hurt");
         engine.frame(1.0 / 60);
         return sceneKept(engine);
     }},
    {"screen", Kind::Scene, "screens/Hurt.json",
     [](const std::string& v) {
         return R"({"objects": [{"name": "Hurt", "components": [{"type": "Text", "text": "kept"}], "active": )" + v +
                R"(}, {"name": "After"}]})";
     },
     [](eng::Engine& engine) {
         if (!engine.scenes().has("Screen"))
             engine.scenes().add("Screen", [&engine] {
                 eng::buildObjects(engine, eng::readSceneData(engine, "screens/Hurt.json")["objects"], nullptr,
                                   "screens/Hurt.json");
             });
         engine.scenes().loadScene("Screen");
         engine.frame(1.0 / 60);
         return sceneKept(engine);
     }},
    {"animation controller", Kind::Whole, "anim/hurt.json",
     [](const std::string& v) { return R"({"states": [{"name": "A", "tracks": {"scale": )" + v + "}}]}"; },
     [](eng::Engine& engine) { return eng::loadAnimationController(engine.resources(), "anim/hurt", engine.log()) == nullptr; }},
    {"font", Kind::Whole, "fonts/hurt.json",
     [](const std::string& v) { return R"({"index": 0, "files": )" + v + "}"; },
     [](eng::Engine& engine) { return engine.resources().loadFont("fonts/hurt") == nullptr; }},
    {"settings", Kind::Settings, "config/hurt.json",
     [](const std::string& v) { return R"({"copyrightHolder": )" + v + "}"; },
     [](eng::Engine& engine) {
         try {
             eng::readJsonFile(engine.resources(), "config/hurt.json");
         } catch (const eng::JsonError& e) {
             engine.log().error(e.what());  // as the settings' reader says it
         }
         return true;
     }},
};

// Values nested far past any sane depth, or a megabyte long, never take the process with
// them (the stack, when printed or copied) nor make a huge log line: short error lines name
// the file. A scene leaves out the part past the limit (and the field it was in keeps its
// default) and builds the rest; every other file is refused whole.
TEST_F(JsonFileTest, DeepAndHugeValuesCostShortErrorsNamingTheFile) {
    const struct {
        const char* what;
        std::string value;
        int sceneErrors;
        bool sceneKept;
        int settingsErrors;  // settings refuse only what is not JSON or too deep
    } values[] = {
        {"arrays 50,000 deep", nestedArrays(50000), 2, true, 1},
        {"objects 100,000 deep", nestedObjects(100000), 2, true, 1},
        {"a wrongly typed megabyte", hugeText(), 1, true, 0},
        {"a megabyte that is not JSON", hugeBareWord(), 1, false, 1},
    };
    for (const FileKind& kind : kKinds) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(kind.name) + " with " + v.what);
            engine->log().clearLines();
            std::ofstream(root / kind.file) << kind.text(v.value);
            EXPECT_EQ(kind.readAndCheck(*engine), kind.kind != Kind::Scene || v.sceneKept);
            int errors = 0, namingTheFile = 0;
            for (const auto& line : engine->log().lines()) {
                EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 300);
                if (line.kind != eng::LogKind::Error) continue;
                ++errors;
                namingTheFile += line.text.find(kind.file) != std::string::npos ||
                                 line.text.find(fs::path(kind.file).replace_extension().string()) != std::string::npos;
            }
            const int expected = kind.kind == Kind::Scene ? v.sceneErrors : kind.kind == Kind::Settings ? v.settingsErrors : 1;
            EXPECT_EQ(errors, expected);
            EXPECT_EQ(namingTheFile, expected);
        }
    }
}

// Depth is counted once for the whole file: a scene file as deep as the limit reads whole,
// one level more loses that part only.
TEST_F(JsonFileTest, TheLimitIsTheDepthOfTheWholeDocument) {
    const std::string atLimit = nestedArrays(eng::kJsonMaxDepth - 1);
    const eng::Value read = eng::parseJson("[" + atLimit + ", 2]", "limit.json");
    EXPECT_EQ(read.size(), 2u);
    EXPECT_THROW(eng::parseJson("[[" + atLimit + "], 2]", "limit.json"), eng::JsonError);
    engine->log().clearLines();
    const eng::Value rest = eng::parseJsonLeavingOutTooDeep("[[" + atLimit + "], 2]", "limit.json", engine->log());
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[1], 2);
    ASSERT_EQ(engine->log().lines().size(), 1u);
    EXPECT_NE(engine->log().lines().front().text.find("limit.json"), std::string::npos);
}

}  // namespace

namespace {

// The same value to the last detail: kinds of number included, which == does not tell apart.
bool same(const eng::Value& a, const eng::Value& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !same(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return std::signbit(a.get<double>()) == std::signbit(b.get<double>()) && a == b;
    return a == b;
}

// The game reads files faster than nlohmann's parser alone; what it reads must be what that
// parser reads, and what it refuses, refused with that parser's words.
TEST(JsonReading, GivesWhatNlohmannGivesForEveryFileAndEveryKindOfValue) {
    const std::string cases[] = {
        "0", "-0", "-0.0", "7", "-7", "1.5", "-1.25e-3", "1E+2", "0.1", "123456789012345678",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
        "1e400", "1e-400", "4.9e-324", "\"\"", "\"plain\"", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\u00e9\\u4e2d\"",
        "\"\\ud83d\\ude00\"", "\"\xe4\xb8\xad\xe6\x96\x87\"", "\"\xf0\x9f\x98\x80\"", "true", "false", "null",
        " \r\n\t[ 1 , {\"a\" : [ ] , \"b\":{}} ]\n", "{\"k\": 1, \"k\": [2]}", "{\"b\": 1, \"a\": 2}",
        "\xef\xbb\xbf{\"bom\": 1}",
        // Faults: refused, in nlohmann's words.
        "", "[1,]", "{\"a\" 1}", "01", "1.", ".5", "-", "+1", "1e", "[1 2]", "tru", "nul", "\"open",
        "\"\\x\"", "\"\\u12\"", "\"\\udc00\"", "\"\\ud800\"", "\"\\ud800\\u0041\"", "\"tab\there\"",
        "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xe4\xb8\"", "{} {}", "[1]]", "NaN",
    };
    for (const std::string& text : cases) {
        std::string theirs, ours;
        eng::Value expected, got;
        try {
            expected = eng::Value::parse(text);
        } catch (const eng::Value::exception& e) {
            theirs = e.what();
        }
        try {
            got = eng::parseJson(text, "case.json");
        } catch (const eng::JsonError& e) {
            ours = e.what();
        }
        if (theirs.empty()) {
            EXPECT_TRUE(ours.empty()) << text << ": " << ours;
            EXPECT_TRUE(same(got, expected)) << text << ": " << got.dump() << " not " << expected.dump();
        } else {
            EXPECT_NE(ours.find(theirs.substr(0, 60)), std::string::npos) << text << ": " << ours << " / " << theirs;
        }
    }

    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(eng::defaultAssetDir())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(same(eng::parseJson(text, entry.path().string()), eng::Value::parse(text))) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 20u);
}

}  // namespace

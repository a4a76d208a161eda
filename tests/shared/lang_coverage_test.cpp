// The shipped texts: the resource "My/lang" reads without a warning, every key has a Chinese
// and an English text, every key that code or a scene names is in it, and no text with words
// in a shipped scene is written around it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/reflect/Value.h"
#include "engine/resources/Resources.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/LocalizationText.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Latin letters or Chinese characters: a text that a player reads in one language.
bool hasWords(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
        if (c >= 0xE3 && c <= 0xEF) return true;  // CJK, kana, fullwidth forms
    }
    return false;
}

struct SceneText {
    std::string where;
    std::string text;
    std::optional<std::string> key;
};

void collectTexts(const eng::Value& object, const std::string& path, std::vector<SceneText>& out) {
    // Developers' tools (the sword game's cheat panel) are never made in players' runs.
    if (object.value("developersOnly", false)) return;
    const std::string here = path + "/" + object.value("name", std::string("?"));
    std::optional<std::string> text, key;
    for (const eng::Value& c : object.value("components", eng::Value::array())) {
        const std::string type = c.value("type", "");
        if (type == "Text") text = c.value("text", std::string());
        if (type == "LocalizationText") key = c.value("key", std::string());
    }
    if (text || key) out.push_back({here, text.value_or(""), key});
    for (const eng::Value& child : object.value("children", eng::Value::array())) collectTexts(child, here, out);
}

class LangCoverageTest : public EngineFixture {
protected:
    void SetUp() override {
        engine->prefs().setString("lang", "zh");
        manager = &LocalizationManager::GetInstance();
    }
    void expectBothTexts(const std::string& key, const std::string& usedBy) {
        EXPECT_TRUE(manager->dic1.count(key) && !manager->dic1.at(key).empty()) << usedBy << ": no Chinese text for " << key;
        EXPECT_TRUE(manager->dic2.count(key) && !manager->dic2.at(key).empty()) << usedBy << ": no English text for " << key;
    }
    LocalizationManager* manager = nullptr;
};

TEST_F(LangCoverageTest, TheShippedResourceReadsCleanlyWithBothTextsForEveryKey) {
    for (const eng::LogLine& l : engine->log().lines()) EXPECT_NE(l.kind, eng::LogKind::Warning) << l.text;
    EXPECT_GT(manager->dic1.size(), 20u);
    EXPECT_EQ(manager->dic1.size(), manager->dic2.size());
    for (const auto& [key, zh] : manager->dic1) expectBothTexts(key, "My/lang");
}

TEST_F(LangCoverageTest, EveryKeyThatCodeLooksUpIsInTheResource) {
    for (const char* key : LangKeys::all) expectBothTexts(key, "code");
    for (int stops = LangKeys::kObjectiveFewestStops; stops <= LangKeys::kObjectiveMostStops; ++stops)
        expectBothTexts(LangKeys::objectiveStops(stops), "a level's objective");
}

TEST_F(LangCoverageTest, ShippedScenesShowWordsOnlyThroughTheResource) {
    const fs::path scenes = engine->resources().root() / "scenes";
    int files = 0, bound = 0;
    for (const auto& entry : fs::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(entry.path());
        const eng::Value doc = eng::Value::parse(in);
        std::vector<SceneText> texts;
        for (const eng::Value& o : doc["objects"]) collectTexts(o, entry.path().stem().string() + ":", texts);
        for (const SceneText& t : texts) {
            if (t.key) {
                ++bound;
                expectBothTexts(*t.key, t.where);
            } else {
                EXPECT_FALSE(hasWords(t.text)) << t.where << " shows \"" << t.text << "\" without a LocalizationText";
            }
        }
    }
    EXPECT_GT(files, 3);
    EXPECT_GT(bound, 20);
}

}  // namespace

namespace {

// A text filled by code passes when it holds no words once the longest text of the current
// language found in it is taken out: a table's text with a number, dots or a name added.
bool composedFromTable(const std::string& shown, const std::map<std::string, std::string>& table) {
    std::size_t at = std::string::npos, length = 0;
    for (const auto& [key, value] : table)
        if (value.size() > length && hasWords(value))
            if (const std::size_t found = shown.find(value); found != std::string::npos) {
                at = found;
                length = value.size();
            }
    std::string rest = shown;
    if (at != std::string::npos) rest.erase(at, length);
    return !hasWords(rest);
}

// Every registered scene, built as the game builds it and started, in each language: each
// text on it, shown or hidden, is bound to a key of the resource, or shows that language's
// text of one, or holds no words.
TEST_F(LangCoverageTest, EveryBuiltSceneShowsWordsOnlyThroughTheResource) {
    std::vector<std::string> names;
    {
        freshEngine();
        bootGame();
        names = engine->scenes().names();
    }
    EXPECT_GT(names.size(), 5u);
    for (const char* language : {"zh", "en"})
        for (const std::string& name : names) {
            SCOPED_TRACE(name + " in " + language);
            freshEngine();
            engine->prefs().setString("lang", language);
            manager = &LocalizationManager::GetInstance();
            const auto& table = std::string(language) == "zh" ? manager->dic1 : manager->dic2;
            openScene(name);
            frames(2);
            for (eng::Text* t : engine->world().findObjectsOfType<eng::Text>(true)) {
                const std::string where = name + ":" + t->gameObject().path();
                if (const auto* binding = t->gameObject().getComponent<LocalizationText>())
                    expectBothTexts(binding->key, where);
                else
                    EXPECT_TRUE(composedFromTable(t->text, table)) << where << " shows \"" << t->text << "\"";
            }
        }
}

}  // namespace

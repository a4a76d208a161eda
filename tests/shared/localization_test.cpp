/*
 * Checks how the text resource "My/lang" is read, how the language is chosen and stored, and how
 * bound texts and images follow it. The file tests build a LangFileEngine around a temporary
 * folder, while the others use the fixture's engine and the shipped texts. LocalizationManager
 * settles its language and tables on first use, so a test prepares the store, the host and the
 * file before the first GetInstance(). Later changes go through setLang(), and bound components
 * show them on the next frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shared/Constant.h"
#include "shared/LocalizationImage.h"
#include "shared/LocalizationManager.h"
#include "shared/LocalizationText.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Copies the texts in the order they were logged, which lets the tests match warnings by index.
std::vector<std::string> linesOfKind(const eng::Log& log, eng::LogKind kind) {
    std::vector<std::string> out;
    for (const eng::LogLine& l : log.lines())
        if (l.kind == kind) out.push_back(l.text);
    return out;
}

// An engine whose assets/ holds only "My/lang" with the given bytes (or nothing at all).
class LangFileEngine {
public:
    // A null pointer leaves "My" without a lang.txt, which is the missing resource; a pointer to
    // an empty string makes an empty file, which is a different case.
    explicit LangFileEngine(const std::string* langText) {
        // One folder per process and engine: ctest runs the tests side by side.
        root_ = fs::temp_directory_path() / ("trailblade-lang-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(root_ / "My");
        // Binary mode keeps the carriage returns and broken bytes exactly as given. The temporary
        // stream closes at the end of the statement, so the file is complete before the engine
        // starts.
        if (langText) std::ofstream(root_ / "My" / "lang.txt", std::ios::binary) << *langText;
        eng::EngineOptions options;
        options.assetDir = root_.string();
        engine_ = std::make_unique<eng::Engine>(std::move(options));
        // A stored language, so that the first use asks no bridge.
        engine_->prefs().setString("lang", "zh");
    }
    // The engine goes first, so that it no longer exists when its asset folder is deleted. The
    // error code overload keeps a failed removal from throwing out of a destructor.
    ~LangFileEngine() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    eng::Engine& engine() { return *engine_; }

private:
    // Shared by all instances in the process, so two engines in one test run never get the same
    // folder.
    static inline int counter_ = 0;
    fs::path root_;
    std::unique_ptr<eng::Engine> engine_;
};

using LocalizationTest = EngineFixture;

TEST_F(LocalizationTest, DamagedTextFilesLoseOnlyTheirBadLinesWithOneWarningEach) {
    struct Case {
        const char* what;
        std::string file;
        std::map<std::string, std::pair<std::string, std::string>> texts;  // key -> (Chinese, English)
        std::vector<std::string> warnings;                                  // one fragment per warning
    };
    const std::vector<Case> cases = {
        {"well formed, extra fields dropped, nothing trimmed", "a=甲=A\nb=乙=B=extra\n c = 丙 = C ",
         {{"a", {"甲", "A"}}, {"b", {"乙", "B"}}, {" c ", {" 丙 ", " C "}}}, {}},
        {"two fields", "a=甲=A\nb=乙\nc=丙=C", {{"a", {"甲", "A"}}, {"c", {"丙", "C"}}},
         {"line 2: fewer than three fields"}},
        {"no separator at all", "just words", {}, {"line 1: fewer than three fields"}},
        {"empty line in the middle", "a=甲=A\n\nb=乙=B", {{"a", {"甲", "A"}}, {"b", {"乙", "B"}}},
         {"line 2: empty line"}},
        {"final line feed", "a=甲=A\n", {{"a", {"甲", "A"}}}, {"line 2: empty line after the last line feed"}},
        {"carriage returns before line feeds", "a=甲=A\r\nb=乙=B\r\nc=丙\r\n",
         {{"a", {"甲", "A"}}, {"b", {"乙", "B"}}},
         {"line 3: fewer than three fields", "line 4: empty line after the last line feed"}},
        {"duplicate key keeps its first texts", "a=甲=A\nb=乙=B\na=别=Other", {{"a", {"甲", "A"}}, {"b", {"乙", "B"}}},
         {"line 3: key \"a\" is already given on line 1"}},
        {"empty file", "", {}, {"line 1: empty line"}},
        // As editors write them.
        {"a byte-order mark before the first key", "\xEF\xBB\xBFtitle=标题=Title\nb=乙=B",
         {{"title", {"标题", "Title"}}, {"b", {"乙", "B"}}}, {}},
        {"lone carriage returns end lines", "a=甲=A\rb=乙=B\rc=丙=C",
         {{"a", {"甲", "A"}}, {"b", {"乙", "B"}}, {"c", {"丙", "C"}}}, {}},
        {"line ends mixed", "a=甲=A\r\rb=乙=B\nc=丙=C\r\n", {{"a", {"甲", "A"}}, {"b", {"乙", "B"}}, {"c", {"丙", "C"}}},
         {"line 2: empty line", "line 5: empty line after the last line feed"}},
        {"a line saved in another encoding", "a=\xD6\xD0=A\nb=乙=B",
         {{"a", {"\xEF\xBF\xBD\xEF\xBF\xBD", "A"}}, {"b", {"乙", "B"}}}, {"line 1: not UTF-8: 2 byte(s)"}},
        {"overlong forms, surrogates, a cut sequence", "a=\xC0\xAF\xED\xA0\x80=A\xE4\xB9",
         {{"a", {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "A\xEF\xBF\xBD\xEF\xBF\xBD"}}},
         {"line 1: not UTF-8: 7 byte(s)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine must exist before GetInstance(), because the manager reads its tables from
        // this engine's assets.
        LangFileEngine lab(&c.file);
        LocalizationManager& m = LocalizationManager::GetInstance();
        // The sizes are compared before the lookups below, since operator[] would add a missing
        // key and change them.
        EXPECT_EQ(m.dic1.size(), c.texts.size());
        EXPECT_EQ(m.dic2.size(), c.texts.size());
        for (const auto& [key, both] : c.texts) {
            EXPECT_EQ(m.dic1[key], both.first) << key;
            EXPECT_EQ(m.dic2[key], both.second) << key;
        }
        const auto warnings = linesOfKind(lab.engine().log(), eng::LogKind::Warning);
        // Stops the test on a wrong count, because the loop below indexes both lists together.
        ASSERT_EQ(warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_NE(warnings[i].find("My/lang " + c.warnings[i]), std::string::npos) << warnings[i];
        }
        EXPECT_TRUE(linesOfKind(lab.engine().log(), eng::LogKind::Error).empty());
        // Still usable: lookups answer, a language change takes.
        m.setLang("en");
        // The guard is needed because begin() of an empty table must not be dereferenced.
        if (!c.texts.empty()) { EXPECT_EQ(m.GetValue(c.texts.begin()->first), c.texts.begin()->second.second); }
        EXPECT_EQ(m.GetValue("no such key"), std::nullopt);
    }
}

// A key asked for and missing from the table shows nothing: said once per key and language.
TEST_F(LocalizationTest, AKeyTheTableLacksIsSaidOncePerLanguage) {
    // The second entry ends in a separator, so it has three fields and its English text is empty
    // rather than absent.
    const std::string file = "a=甲=A\nb=乙=\n";
    LangFileEngine lab(&file);
    LocalizationManager& m = LocalizationManager::GetInstance();
    // The final line feed already caused a warning on loading; clearing it leaves only the lookup
    // warnings to count.
    lab.engine().log().clearLines();
    // Three rounds ask for the same missing keys, yet each may be reported only once. GetValue()
    // answers with no value where localizedText() gives an empty string.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.GetValue("objective.level3"), std::nullopt);
        EXPECT_EQ(localizedText("tutorial.page2"), "");
        EXPECT_EQ(m.GetValue("a"), std::optional<std::string>("甲"));
    }
    m.setLang("en");
    // The same key was already reported for Chinese and must be reported again for English.
    EXPECT_EQ(m.GetValue("objective.level3"), std::nullopt);
    EXPECT_EQ(m.GetValue("b"), std::optional<std::string>("")) << "an empty text is a text";
    const auto warnings = linesOfKind(lab.engine().log(), eng::LogKind::Warning);
    // Two Chinese reports and one English one; "tutorial.page2" is not asked for after the change.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("no zh text for \"objective.level3\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("no zh text for \"tutorial.page2\""), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("no en text for \"objective.level3\""), std::string::npos) << warnings[2];
}

TEST_F(LocalizationTest, AMissingResourceGivesEmptyTablesAndOneErrorLine) {
    LangFileEngine lab(nullptr);
    LocalizationManager& m = LocalizationManager::GetInstance();
    EXPECT_TRUE(m.dic1.empty());
    EXPECT_TRUE(m.dic2.empty());
    const auto errors = linesOfKind(lab.engine().log(), eng::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("My/lang"), std::string::npos);

    // A bound text simply stays empty; the manager is not created a second time.
    eng::GameObject& o = lab.engine().world().create("Label");
    // The old text shows that the binding really empties the label and does not just leave it
    // alone.
    o.addComponent<eng::Text>().text = "stale";
    o.addComponent<LocalizationText>().key = "menu.play";
    // Several frames with a bound key must not repeat the error about the missing file.
    for (int i = 0; i < 3; ++i) lab.engine().frame(1.0 / 60);
    EXPECT_EQ(o.getComponent<eng::Text>()->text, "");
    EXPECT_EQ(linesOfKind(lab.engine().log(), eng::LogKind::Error).size(), 1u);
}

TEST_F(LocalizationTest, TheFirstUseTakesTheStoredLanguageOrTheChannels) {
    struct Case {
        std::optional<std::string> stored;
        std::string channel;
        std::string language;
        bool asksChannel;
    };
    // A stored language wins over the channel, and the host is then not asked. Without one,
    // "overseas" gives English and the other two channels Chinese.
    const Case cases[] = {
        {std::nullopt, "overseas", "en", true}, {std::nullopt, "xiaomi", "zh", true},
        {std::nullopt, "hw", "zh", true},       {std::string("en"), "xiaomi", "en", false},
        {std::string("zh"), "overseas", "zh", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel + " / " + c.stored.value_or("(none)"));
        // Each case needs a new engine, because the manager keeps the language from its first use.
        freshEngine();
        engine->app().setPlatform(eng::Platform::Android);
        auto host = std::make_unique<eng::ScriptedHost>();
        host->answer("getChannel", c.channel);
        engine->host().setApi(std::move(host));
        eng::GameObject& bridge = engine->world().create("Constant");
        bridge.addComponent<Constant>().isTest = false;
        if (c.stored) engine->prefs().setString("lang", *c.stored);
        // Clears what the setup logged, so a "getChannel" line can only come from the first use
        // below.
        engine->log().clearLines();

        EXPECT_EQ(LocalizationManager::GetInstance().language, c.language);
        // A language taken from the channel is also written to the store, so it is there for the
        // next reader.
        EXPECT_EQ(engine->prefs().findString("lang"), std::optional<std::string>(c.language));
        EXPECT_EQ(logged("getChannel"), c.asksChannel);
        // Read once: a later store write does not reach the manager.
        engine->prefs().setString("lang", c.language == "zh" ? "en" : "zh");
        EXPECT_EQ(LocalizationManager::GetInstance().language, c.language);
    }
}

TEST_F(LocalizationTest, ALanguageChangeShowsOnEveryBoundTextAndImageOnTheNextFrame) {
    engine->prefs().setString("lang", "zh");
    eng::Resources& res = engine->resources();
    // Two different pictures play the two language versions. The assertion below rules out nulls,
    // with which the image comparisons could pass without showing anything.
    const eng::SpriteRef zh = res.loadSprite("sprites/ui/panel"), en = res.loadSprite("sprites/ui/panel_plain");
    ASSERT_TRUE(zh && en);

    std::vector<eng::Text*> texts;
    for (const char* key : {"menu.play", "common.home"}) {
        eng::GameObject& o = engine->world().create(key);
        texts.push_back(&o.addComponent<eng::Text>());
        o.addComponent<LocalizationText>().key = key;
    }
    eng::GameObject& picture = engine->world().create("Picture");
    eng::Image& image = picture.addComponent<eng::Image>();
    LocalizationImage& swap = picture.addComponent<LocalizationImage>();
    swap.zh = zh;
    swap.en = en;
    swap.key = "whatever the scene says";
    frames(1);
    EXPECT_EQ(texts[0]->text, "开始游戏");
    EXPECT_EQ(texts[1]->text, "主页");
    EXPECT_EQ(image.sprite, zh);
    // The component replaces whatever key was set with the code of the current language.
    EXPECT_EQ(swap.key, "zh");

    LocalizationManager::GetInstance().setLang("en");
    // Text written from elsewhere after the change must lose to the binding when the next frame
    // runs.
    texts[1]->text = "someone else wrote here";
    frames(1);
    EXPECT_EQ(texts[0]->text, "Play");
    EXPECT_EQ(texts[1]->text, "Home");
    EXPECT_EQ(image.sprite, en);
    EXPECT_EQ(engine->prefs().findString("lang"), std::optional<std::string>("en"));

    // An unknown code reads the English table and leaves the picture as it is.
    LocalizationManager::GetInstance().setLang("fr");
    frames(1);
    EXPECT_EQ(texts[0]->text, "Play");
    EXPECT_EQ(image.sprite, en);
    EXPECT_EQ(swap.key, "fr");

    // Going back to Chinese after the unknown code shows that neither the texts nor the picture
    // got stuck.
    LocalizationManager::GetInstance().setLang("zh");
    frames(1);
    EXPECT_EQ(texts[0]->text, "开始游戏");
    EXPECT_EQ(image.sprite, zh);
}

TEST_F(LocalizationTest, CodeBindsATextToAKeyAndItFollowsTheLanguage) {
    engine->prefs().setString("lang", "en");
    eng::GameObject& o = engine->world().create("Page");
    eng::Text& text = o.addComponent<eng::Text>();
    // bind() fills the text at once; no frame has run when the result is read.
    LocalizationText::bind(text, "common.back");
    EXPECT_EQ(text.text, "Back");
    LocalizationText::bind(text, "common.close");
    EXPECT_EQ(text.text, "Close");
    // The second bind() reuses the component of the first. Two of them on one object would compete
    // for the same text.
    EXPECT_EQ(o.getComponents<LocalizationText>().size(), 1u);
    LocalizationManager::GetInstance().setLang("zh");
    frames(1);
    EXPECT_EQ(text.text, "关闭");
    // A key written straight into the field, as a scenario does, shows on the next frame.
    o.getComponent<LocalizationText>()->key = "common.back";
    frames(1);
    EXPECT_EQ(text.text, "返回");
}

}  // namespace

namespace {

// The run's language is the one the notice stores for the channel: nothing that starts
// before the notice (the start-up scene's panels, the font pass) reads the store first.
TEST_F(LocalizationTest, EachRunBeginsInTheChannelsLanguage) {
    struct Case {
        std::string channel, lastRun, expected;
    };
    // The language left from the last run is the opposite of the expected one, so a run that
    // trusted the store would fail in both rows.
    const Case cases[] = {{"hw", "en", "zh"}, {"overseas", "zh", "en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        freshEngine({.testMode = false});
        engine->app().setPlatform(eng::Platform::Android);
        auto host = std::make_unique<eng::ScriptedHost>();
        host->answer("getChannel", c.channel);
        engine->host().setApi(std::move(host));
        // Stored before bootGame(), as if an earlier run had left it; the boot has to overwrite
        // it.
        engine->prefs().setString("lang", c.lastRun);
        bootGame();
        // Steps until the menu is active, whether or not the channel shows the notice first. The
        // limit of 400 frames keeps a stuck boot from looping forever, and the assertion after it
        // reports that case.
        for (int i = 0; i < 400 && engine->scenes().activeScene().name != "KVRT_MainMenu"; ++i) frames(1);
        ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
        // The manager and the store must agree, since a manager created too early would keep the
        // old language while the store already held the new one.
        EXPECT_EQ(LocalizationManager::GetInstance().language, c.expected);
        EXPECT_EQ(engine->prefs().findString("lang"), std::optional<std::string>(c.expected));
    }
}

}  // namespace

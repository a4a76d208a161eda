// The desktop edition: what its host answers for each host operation, the front page it
// shows, the first run's language from the system's locales, and the player's choice of
// language kept from one run to the next on one store.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "shared/BridgeSettings.h"
#include "shared/Constant.h"
#include "shared/DesktopHost.h"
#include "shared/LocalizationManager.h"
#include "shared/RewardNode.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Kind = DesktopHost::Notice::Kind;

// Puts the bridge together by hand in a fresh engine instead of booting the game, so the notices a
// test finds come from its own calls and not from the start-up flow.
class DesktopEditionTest : public EngineFixture {
protected:
    // A bridge out of test mode off Android, with a desktop host speaking English.
    Constant& bridge(bool isTest = false) {
        freshEngine({.testMode = isTest});
        host = &DesktopHost::install({"en_US.UTF-8"});
        // The expected titles and messages below are English literals, so the language is fixed
        // before anything looks up a text.
        engine->prefs().setString("lang", "en");
        eng::GameObject& o = engine->world().create("Constant");
        Constant& c = o.addComponent<Constant>();
        o.addComponent<RewardNode>();
        frames(1);
        return c;
    }
    // Not owned, and set anew by each bridge() call; a pointer from before that call belongs to
    // the previous engine.
    DesktopHost* host = nullptr;
};

TEST_F(DesktopEditionTest, EachHostOperationIsAnsweredOrCarriedOutInTheGame) {
    // One bridge action and everything it may cause: a notice, a quit request or a granted reward.
    // Fields a row leaves out mean that the effect must be absent.
    struct Row {
        const char* operation;
        std::function<void(Constant&, bool& granted)> call;
        std::optional<Kind> notice;  // none: nothing shows
        std::string title, message;
        bool quits = false, granted = false;
        const char* messageKey = nullptr;  // the message is this key's text
    };
    // The actions fall into groups: a toast for the video and the tip, a dialog for privacy and
    // customer service, a quit for exit, and no visible effect for the last three.
    const Row rows[] = {
        {"openVideo", [](Constant& c, bool& granted) { c.openVideo([&granted] { granted = true; }); }, Kind::Toast, "",
         "Reward granted (no videos on the desktop edition)", false, true},
        {"showTip", [](Constant& c, bool&) { c.showTip("Speed boosted!"); }, Kind::Toast, "", "Speed boosted!"},
        {"clickYS", [](Constant& c, bool&) { c.clickYS(); }, Kind::Dialog, "Privacy policy", "", false, false,
         "desktop.privacy.text"},
        {"clickKF", [](Constant& c, bool&) { c.clickKF(); }, Kind::Dialog, "Customer service", bridgeSettings().serviceEmail},
        {"exit", [](Constant& c, bool&) { c.exit(); }, std::nullopt, "", "", true},
        {"moreGame", [](Constant& c, bool&) { c.moreGame(); }, std::nullopt},
        {"wuchu", [](Constant& c, bool&) { c.wuchu(); }, std::nullopt},
        {"changeState", [](Constant& c, bool&) { c.changeState(3); }, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.operation);
        // Each row gets a new engine, so the quit requested by the exit row cannot carry over into
        // the rows after it.
        Constant& c = bridge();
        bool granted = false;
        r.call(c, granted);
        // No frame runs between the call and this check, so the desktop reward has to be granted
        // before openVideo returns.
        EXPECT_EQ(granted, r.granted);
        EXPECT_EQ(engine->app().quitRequested(), r.quits);
        const auto notice = host->takeNotice();
        // This must be fatal: past it, a notice without an expected kind would dereference an
        // empty optional.
        ASSERT_EQ(notice.has_value(), r.notice.has_value());
        if (notice) {
            EXPECT_EQ(notice->kind, *r.notice);
            EXPECT_EQ(notice->title, r.title);
            // The key is looked up here and not in the table, because the table is built before
            // bridge() has chosen the language.
            EXPECT_EQ(notice->message, r.messageKey ? localizedText(r.messageKey) : r.message);
        }
        // Taking a notice removes it, so a second take finds nothing unless the action posted two.
        EXPECT_FALSE(host->takeNotice());
    }
    // The queries answer as off Android: the bridge's own values.
    Constant& c = bridge();
    EXPECT_EQ(c.getChannel(), "xiaomi");
    EXPECT_TRUE(c.getReward());
    EXPECT_EQ(c.getAge(), 8);
    // Off Android there is no Android object to hand out, so callers must be ready for null.
    EXPECT_EQ(c.getAndroidJo(), nullptr);
}

TEST_F(DesktopEditionTest, InTestModeTheDesktopHostIsNotAsked) {
    Constant& c = bridge(true);
    bool granted = false;
    c.openVideo([&granted] { granted = true; });
    c.showTip("tip");
    c.clickYS();
    // In test mode the bridge grants the reward itself, before the host would be reached.
    EXPECT_TRUE(granted);
    EXPECT_FALSE(host->takeNotice());
}

TEST_F(DesktopEditionTest, TheFirstRunSpeaksTheLanguageOfTheSystemsFirstLocaleThatNamesOne) {
    struct Row {
        const char* language;  // LANGUAGE
        const char* all;       // LC_ALL
        const char* lang;      // LANG
        const char* expected;
    };
    // The variables are tried in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE may hold
    // a list split by colons, so "zh_CN:en_US" gives zh although LANG says en. An empty LANGUAGE
    // decides nothing, and fr, like no locale at all, ends in en.
    const Row rows[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh"},
        {nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, "C.UTF-8", "zh_TW.UTF-8", "zh"},  // C names no language
        {"zh_CN:en_US", nullptr, "en_US.UTF-8", "zh"},
        {"", nullptr, "fr_FR.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en"},
    };
    // The run's own locale comes back afterwards, whatever it was.
    struct Saved {
        const char* name;
        // Empty optional means the variable was not set, which is different from being set to an
        // empty string and has to be restored differently.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // The text is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.lang ? r.lang : "(no LANG)") + " " + (r.all ? r.all : "") + " " + (r.language ? r.language : ""));
        // A null value removes the variable instead of emptying it. LC_MESSAGES is removed for
        // each row, so that a value from the surrounding shell cannot decide the result.
        const auto set = [](const char* name, const char* value) {
            if (value) setenv(name, value, 1);
            else unsetenv(name);
        };
        set("LANGUAGE", r.language);
        set("LC_ALL", r.all);
        set("LC_MESSAGES", nullptr);
        set("LANG", r.lang);
        // The environment is read after the row's variables are set, and this host is used
        // directly without being installed in the engine.
        DesktopHost desktop(*engine);
        desktop.locales = environmentLocales();
        EXPECT_EQ(desktop.firstRunLanguage(), r.expected);
    }
    for (const Saved& v : saved) {
        if (v.value) setenv(v.name, v.value->c_str(), 1);
        else unsetenv(v.name);
    }
}

// Two runs of the desktop game on one store: the first speaks the system's language until the
// player switches it, and the next run keeps the switch although the start-up notice ran.
TEST(DesktopEditionRuns, TheLanguageChosenOnTheFrontPageHoldsInTheNextRun) {
    // The process id keeps two test processes running at the same time from sharing one store.
    const fs::path store = fs::temp_directory_path() / ("trailblade-desktop-lang-" + std::to_string(::getpid()) + ".db");
    // A file left by an earlier process with the same id could already hold a language and spoil
    // the first run.
    fs::remove(store);
    // The engine is local to this lambda and is destroyed on return, so the second run opens the
    // store after the first has let go of it.
    const auto run = [&](const std::function<void(eng::Engine&)>& play) {
        GameStart start;
        start.desktopEdition = true;
        // Both runs see a Chinese system, so the English found in the second run can come only
        // from the store.
        start.locales = {"zh_CN.UTF-8"};
        start.prefsPath = store.string();
        start.storeRequired = true;
        auto engine = startEngine(start);
        boot(*engine);
        // Waits for the menu for at most 300 frames, five seconds of game time, so a start that
        // hangs fails the check below instead of looping forever.
        for (int i = 0; i < 60 * 5 && engine->scenes().activeScene().name != "KVRT_MainMenu"; ++i) engine->frame(1.0 / 60);
        for (int i = 0; i < 3; ++i) engine->frame(1.0 / 60);
        // A fatal failure leaves this lambda alone: `play` is skipped, but the test goes on to its
        // next run and to the clean-up.
        ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
        play(*engine);
    };
    const char* button = "Canvas/MainMenuPanel/FrontButtons/LangButton";
    run([&](eng::Engine& e) {
        EXPECT_EQ(LocalizationManager::GetInstance().language, "zh");
        eng::GameObject* lang = e.world().findByPath(button, true);
        ASSERT_NE(lang, nullptr);
        ASSERT_TRUE(lang->activeInHierarchy());
        ASSERT_TRUE(lang->getComponent<eng::Button>()->click());
        e.frame(1.0 / 60);
        EXPECT_EQ(LocalizationManager::GetInstance().language, "en");
    });
    run([&](eng::Engine& e) {
        EXPECT_EQ(LocalizationManager::GetInstance().language, "en");
        EXPECT_EQ(e.prefs().getString("lang"), "en");
    });
    // The suffixes are the side files SQLite keeps in write-ahead mode; removing a file that does
    // not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store.string() + suffix);
}

}  // namespace

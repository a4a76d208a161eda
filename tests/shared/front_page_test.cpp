/*
 * Checks which front-page buttons stay active for each run mode and host channel, what the age
 * badge shows, and which host method a click reaches. A test first calls bridge(), which builds a
 * fresh engine holding the "Constant" object, then adds ButtonMgr objects and sets their kind.
 * Where a start rule is under test, one frame runs before the buttons, the badge sprite or the
 * host's recorded calls are read. The language test instead calls changeLang() directly and
 * compares the store with the manager.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shared/ButtonMgr.h"
#include "shared/Constant.h"
#include "shared/DesktopHost.h"
#include "shared/LocalizationManager.h"
#include "shared/RewardNode.h"
#include "support/EngineFixture.h"

namespace {

using BTN = ButtonMgr::BTN;
// Test sets isTest on the bridge, Android sets the platform and a scripted host, DesktopEdition
// installs DesktopHost, and Desktop does none of these.
enum class Mode { Test, Desktop, DesktopEdition, Android };

// A kind added here also needs an entry in the letter map of the first test, because letter.at()
// throws for a missing one.
const BTN kAll[] = {BTN::REWARD, BTN::MOREGAME, BTN::YINSI, BTN::KEFU, BTN::EXIT,
                    BTN::AGE,    BTN::LANG,     BTN::INSTALL, BTN::NATIVEICON};

class FrontPageTest : public EngineFixture {
protected:
    // A bridge in `mode`; on Android the scripted host answers `answers`.
    void bridge(Mode mode, const std::map<std::string, std::string>& answers = {}) {
        freshEngine();
        // Stays null outside Android, so hostCalls() and clearCalls() may be used only after
        // bridge(Mode::Android).
        host = nullptr;
        if (mode == Mode::Android) {
            engine->app().setPlatform(eng::Platform::Android);
            auto scripted = std::make_unique<eng::ScriptedHost>();
            for (const auto& [method, value] : answers) scripted->answer(method, value);
            // The raw pointer is taken before the move: the engine's host link owns the host from
            // then on, and the tests only read its calls through it.
            host = scripted.get();
            engine->host().setApi(std::move(scripted));
        }
        // The object's name matters: the reward message is later sent to "Constant" by name and
        // has to find the components added here.
        eng::GameObject& o = engine->world().create("Constant");
        o.addComponent<Constant>().isTest = mode == Mode::Test;
        o.addComponent<RewardNode>();
        if (mode == Mode::DesktopEdition) DesktopHost::install({"en_US.UTF-8"});
    }
    // One front-page button of each kind, with a button and an image, started.
    void frontPage() {
        for (BTN kind : kAll) {
            eng::GameObject& o = engine->world().create("Btn" + std::to_string(static_cast<int>(kind)));
            o.addComponent<eng::Image>();
            o.addComponent<eng::Button>();
            // The kind is set before the first frame, so the start rule already sees it.
            o.addComponent<ButtonMgr>().name = kind;
            // Assignment replaces the pointer left from an earlier engine, which lets one test
            // build several pages in turn.
            buttons[kind] = &o;
        }
        frames(1);
    }
    bool shown(BTN kind) const { return buttons.at(kind)->activeSelf(); }
    // Gives "" when no override sprite is set, so an empty badge in a table row means that no
    // badge was put on.
    std::string badge() const {
        const eng::SpriteRef s = buttons.at(BTN::AGE)->getComponent<eng::Image>()->overrideSprite;
        return s ? s->path : "";
    }
    // Counts exact name matches since the last clearCalls(); each comparison adds 0 or 1.
    int hostCalls(const std::string& method) const {
        int n = 0;
        for (const auto& c : host->calls()) n += c.method == method;
        return n;
    }

    std::map<BTN, eng::GameObject*> buttons;
    eng::ScriptedHost* host = nullptr;
};

TEST_F(FrontPageTest, TheChannelAndTheHostsAnswersDecideWhichButtonsShow) {
    struct Row {
        const char* what;
        Mode mode;
        std::string channel;  // answered by the host on Android
        std::string shown;    // kinds shown, as letters: R eward, M oregame, Y insi, K efu, E xit, A ge, L ang
        std::string badge;
    };
    // The age answer "12" reaches only the Android rows, because bridge() ignores the answers in
    // other modes. That is why the rows above them expect the badges 18 and 8.
    const Row rows[] = {
        {"test mode", Mode::Test, "", "EA", "My/Textrues/18"},
        {"desktop defaults", Mode::Desktop, "", "RYEA", "My/Textrues/8"},
        // Its privacy page, the language, exit and its rating; no video for nothing, no store.
        {"the desktop edition", Mode::DesktopEdition, "", "YEAL", "My/Textrues/8"},
        {"overseas", Mode::Android, "overseas", "RE", ""},
        {"oppo", Mode::Android, "oppo", "RMYKEA", "My/Textrues/12"},
        {"hw", Mode::Android, "hw", "RYEAL", "My/Textrues/12"},
        {"hwedu", Mode::Android, "hwedu", "RYKEA", "My/Textrues/12"},
        {"an unknown channel matches no rule", Mode::Android, "Oppo", "RYEA", "My/Textrues/12"},
    };
    const std::map<BTN, char> letter = {{BTN::REWARD, 'R'}, {BTN::MOREGAME, 'M'}, {BTN::YINSI, 'Y'},
                                        {BTN::KEFU, 'K'},   {BTN::EXIT, 'E'},     {BTN::AGE, 'A'},
                                        {BTN::LANG, 'L'},   {BTN::INSTALL, 'I'},  {BTN::NATIVEICON, 'N'}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        bridge(r.mode, {{"getChannel", r.channel}, {"getReward", "true"}, {"getAge", "12"}});
        frontPage();
        // For "overseas" the list is "RE": R and E are found and must be active, while the other
        // seven letters give npos and must be hidden.
        for (BTN kind : kAll)
            EXPECT_EQ(shown(kind), r.shown.find(letter.at(kind)) != std::string::npos) << letter.at(kind);
        EXPECT_EQ(badge(), r.badge);
    }
}

TEST_F(FrontPageTest, EachChannelTestAsksTheHostAgain) {
    bridge(Mode::Android, {{"getChannel", "hwedu"}, {"getReward", "false"}, {"getAge", "16"}});
    eng::GameObject& o = engine->world().create("Service");
    o.addComponent<ButtonMgr>().name = BTN::KEFU;  // no button on it: the rule still runs
    frames(1);
    EXPECT_TRUE(o.activeSelf());
    // "oppo", then "vivo", then "hwedu": three questions for one button.
    EXPECT_EQ(hostCalls("getChannel"), 3);
}

TEST_F(FrontPageTest, AnAgeWithoutABadgeClearsTheOverride) {
    bridge(Mode::Android, {{"getChannel", "vivo"}, {"getAge", "99"}});
    eng::GameObject& o = engine->world().create("Age");
    eng::Image& image = o.addComponent<eng::Image>();
    // A badge is put on beforehand, so a null override afterwards shows that it was cleared and
    // not merely never set.
    image.overrideSprite = engine->resources().loadSprite("My/Textrues/8");
    o.addComponent<ButtonMgr>().name = BTN::AGE;
    frames(1);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(image.overrideSprite, nullptr);
    // The four ages with a badge must resolve through the same prefix; otherwise the null for 99
    // could come from a wrong path.
    for (const char* age : {"8", "12", "16", "18"})
        EXPECT_NE(engine->resources().loadSprite(std::string(ButtonMgr::kAgeBadgePrefix) + age), nullptr) << age;
}

TEST_F(FrontPageTest, ClicksReachTheirHostMethods) {
    bridge(Mode::Android, {{"getChannel", "oppo"}, {"getReward", "true"}, {"getAge", "8"}});
    frontPage();
    const std::pair<BTN, const char*> clicks[] = {
        {BTN::MOREGAME, "moreGame"}, {BTN::YINSI, "clickYS"}, {BTN::KEFU, "openDialog"}, {BTN::EXIT, "exit"}};
    for (const auto& [kind, method] : clicks) {
        // Questions asked at start and calls from the previous click are still recorded, and would
        // blur the count for this one.
        host->clearCalls();
        ASSERT_TRUE(buttons[kind]->getComponent<eng::Button>()->click());
        EXPECT_EQ(hostCalls(method), 1) << method;
    }
    // The reward button's click is bound in the scene; its video grants nothing but a line.
    host->clearCalls();
    // click() succeeds here although nothing reaches the host, so the handler is called directly
    // below.
    ASSERT_TRUE(buttons[BTN::REWARD]->getComponent<eng::Button>()->click());
    EXPECT_EQ(host->calls().size(), 0u);
    buttons[BTN::REWARD]->getComponent<ButtonMgr>()->clickReward();
    EXPECT_EQ(hostCalls("openVideo"), 1);
    EXPECT_FALSE(logged("激励回调成功"));
    // The reward is reported by message, not by the return of openVideo; the log line may appear
    // only after this.
    engine->host().sendMessage("Constant", "RewardSuccess");
    frames(1);
    EXPECT_TRUE(logged("激励回调成功"));
}

TEST_F(FrontPageTest, TheLanguageButtonFlipsTheStoredLanguageAndTheTexts) {
    struct Row {
        std::optional<std::string> stored;
        std::string next;
    };
    // Only a stored "zh" leads to "en"; an absent, English or unknown value leads to "zh".
    const Row rows[] = {{std::nullopt, "zh"}, {std::string("zh"), "en"}, {std::string("en"), "zh"}, {std::string("fr"), "zh"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored.value_or("(absent)"));
        bridge(Mode::Test);
        eng::GameObject& o = engine->world().create("Lang");
        ButtonMgr& b = o.addComponent<ButtonMgr>();
        b.name = BTN::LANG;
        // The manager starts in English and the store is changed behind it. In the "zh" row the
        // two disagree, and the expected "en" shows that the flip starts from the stored value.
        engine->prefs().setString("lang", "en");
        LocalizationManager::GetInstance();  // created before the stored value below
        if (r.stored) engine->prefs().setString("lang", *r.stored);
        else engine->prefs().deleteKey("lang");
        b.changeLang();
        EXPECT_EQ(engine->prefs().findString("lang"), std::optional<std::string>(r.next));
        EXPECT_EQ(LocalizationManager::GetInstance().language, r.next);
    }
}

}  // namespace

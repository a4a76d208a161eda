/*
 * Boots the game with a scripted host and checks whether the channel leads through the "health"
 * notice or straight to the main menu, and which language ends up stored. The platform, the host's
 * answers and the main menu scene are all in place before bootGame(), since the boot asks for
 * them. The tests then step frames and game time and read the active scene, the "lang" entry and
 * the notice's company line. The last test repeats the boot with one host method throwing.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shared/Constant.h"
#include "shared/Health.h"
#include "support/EngineFixture.h"

namespace {

class HealthTest : public EngineFixture {
protected:
    // Boots on the device with the host answering `channel` ("none" means test mode).
    void bootOnChannel(const std::string& channel) {
        // The channel "none" is also what switches test mode on; any other name boots with it off.
        freshEngine({.testMode = channel == "none"});
        engine->app().setPlatform(eng::Platform::Android);
        auto host = std::make_unique<eng::ScriptedHost>();
        host->answer("getChannel", channel);
        host->answer("getRuanZhu", "某某游戏公司");
        engine->host().setApi(std::move(host));
        // The hand-over needs this scene to exist, and an empty one is enough because only its
        // name is checked. It is added only if the name is not yet registered.
        if (!engine->scenes().has("KVRT_MainMenu")) engine->scenes().add("KVRT_MainMenu", [] {});
        bootGame();
        frames(2);  // the start-up scene hands over to the notice, which starts
    }
    std::string scene() const { return engine->scenes().activeScene().name; }
};

TEST_F(HealthTest, ChannelsDecideTheNoticeAndTheStoredLanguage) {
    struct Case {
        std::string channel;
        bool notice;
        std::string lang;
    };
    // Test mode, "overseas" and "hwedu" skip the notice, and only "overseas" stores English.
    const Case cases[] = {
        {"none", false, "zh"}, {"overseas", false, "en"}, {"hwedu", false, "zh"},
        {"xiaomi", true, "zh"}, {"oppo", true, "zh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        freshEngine();
        bootOnChannel(c.channel);
        EXPECT_EQ(engine->prefs().findString("lang"), std::optional<std::string>(c.lang));
        if (!c.notice) {
            // Without a notice one further frame is enough to reach the menu, with no waiting
            // time.
            frames(1);
            EXPECT_EQ(scene(), "KVRT_MainMenu");
            continue;
        }
        EXPECT_EQ(scene(), "health");
        eng::GameObject* agency = engine->world().find("Canvas/HealthPanel/Agency");
        ASSERT_NE(agency, nullptr);
        EXPECT_TRUE(agency->activeInHierarchy());
        EXPECT_EQ(agency->getComponent<eng::Text>()->text, "著作权人：某某游戏公司");

        // Three seconds of game time, frozen time does not count.
        engine->time().setTimeScale(0);
        runFor(5);
        EXPECT_EQ(scene(), "health");
        engine->time().setTimeScale(1);
        // After the freeze 2.9 seconds still leave the notice up; another 0.2 makes 3.1, past the
        // three seconds.
        runFor(2.9);
        EXPECT_EQ(scene(), "health");
        runFor(0.2);
        EXPECT_EQ(scene(), "KVRT_MainMenu");
    }
}

TEST_F(HealthTest, TheRunStartsInTheNoticeWhicheverSceneOpensFirst) {
    engine->scenes().add("KVRT_MainMenu", [] {});
    bootGame();
    EXPECT_EQ(scene(), "Startup");
    frames(1);
    EXPECT_EQ(scene(), "health");
    // Both objects must be in the world once the notice is the active scene.
    EXPECT_NE(engine->world().find("RewardNode"), nullptr);
    EXPECT_NE(engine->world().find("DataStoreManage"), nullptr);

    freshEngine();
    engine->scenes().add("Elsewhere", [] {});
    engine->scenes().add("health", [] {});
    // The hook is registered by hand, without bootGame(), and before the first load that triggers
    // it. "Elsewhere" opens first and the run still ends up in "health".
    engine->scenes().afterFirstSceneLoad(&Health::Initialize);
    engine->scenes().loadScene("Elsewhere");
    frames(2);
    EXPECT_EQ(scene(), "health");
}

}  // namespace

// A host that throws must not hold the run on the notice: the failure is logged once, the
// language is stored, and the main menu comes up.
TEST_F(HealthTest, AThrowingHostStillLeadsToTheMainMenu) {
    // Each case makes one question fail. A failed company name leaves the label with its prefix
    // alone.
    const struct {
        const char* method;
        const char* notice;
    } cases[] = {
        {"getChannel", "著作权人：某某游戏公司"},  // the bridge's cached channel, "xiaomi", shows it
        {"getRuanZhu", "著作权人："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        freshEngine({.testMode = false});
        engine->app().setPlatform(eng::Platform::Android);
        auto host = std::make_unique<eng::ScriptedHost>();
        host->answer("getChannel", "oppo");
        host->answer("getRuanZhu", "某某游戏公司");
        // The method already has an answer and throws all the same. It is set while the test still
        // owns the host, before the move into the engine.
        host->throwOn(c.method);
        engine->host().setApi(std::move(host));
        if (!engine->scenes().has("KVRT_MainMenu")) engine->scenes().add("KVRT_MainMenu", [] {});
        bootGame();
        frames(2);
        // Exactly one exception line is expected, so neither a swallowed failure nor a repeated
        // one passes.
        std::size_t exceptions = 0;
        for (const auto& line : engine->log().lines()) exceptions += line.kind == eng::LogKind::Exception;
        EXPECT_EQ(exceptions, 1u);
        EXPECT_EQ(engine->prefs().findString("lang"), std::optional<std::string>("zh"));
        eng::GameObject* agency = engine->world().find("Canvas/HealthPanel/Agency");
        ASSERT_NE(agency, nullptr);
        EXPECT_EQ(agency->getComponent<eng::Text>()->text, c.notice);
        // A little more than the notice's three seconds, so the menu must have taken over by
        // itself.
        runFor(3.2);
        EXPECT_EQ(scene(), "KVRT_MainMenu");
    }
}

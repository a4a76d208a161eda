/*
 * Checks the loading panel that covers scene changes and the animated dots of the loading text,
 * both of which run in real time while game time is frozen. addScenes() registers a "Boot" scene
 * whose builder makes the LoadingShow object, and a test opens it before using show(). The
 * LoadingShow stays alive across later scene changes, so its panel and remembered scene name can
 * be read from the empty scenes too. The last test boots the real game and checks with pointer
 * input that the panel lets go of the screen.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shared/LoadingAnimation.h"
#include "shared/LoadingShow.h"
#include "shared/LocalizationManager.h"
#include "support/EngineFixture.h"

namespace {

class LoadingShowTest : public EngineFixture {
protected:
    // "Boot" holds the loading panel; the other scenes are empty.
    void addScenes(bool withParts = true) {
        // The builder runs when the scene opens, after addScenes() has returned, so withParts is
        // captured by value.
        engine->scenes().add("Boot", [this, withParts] {
            eng::GameObject& o = eng::createObject("LoadingShow");
            auto& show = o.addComponent<LoadingShow>();
            eng::GameObject& panel = eng::createObject("Panel", &o);
            // The panel starts hidden, so a panel seen later was shown by LoadingShow.
            panel.setActive(false);
            // Leaves the panel, bar, picture and sprite list unset for the error test.
            if (!withParts) return;
            show.objectToActivate = &panel;
            show.progressBar = &eng::createObject("Bar", &panel).addComponent<eng::Slider>();
            show.imageToReplace = &eng::createObject("Picture", &panel).addComponent<eng::Image>();
            // A single sprite makes the random choice the same on each run.
            show.randomSprites = {engine->resources().loadSprite("sprites/loading/hills")};
        });
        for (const char* name : {"Menu", "Main", "Other"}) engine->scenes().add(name, [] {});
    }
    // Also gives false when no object is called "Panel", so a false alone does not prove that a
    // panel exists.
    bool panelShown() const {
        for (eng::GameObject* o : engine->world().objects())
            if (o->name() == "Panel") return o->activeInHierarchy();
        return false;
    }
    // Inactive objects are searched too. The result is dereferenced, so "Boot" must have been
    // opened before.
    LoadingShow& show() const { return *engine->world().findObjectOfType<LoadingShow>(true); }
};

TEST_F(LoadingShowTest, ThePanelCoversEachNewSceneButNotMainNorTheWayBackFromIt) {
    addScenes();
    openScene("Boot");
    frames(2);
    EXPECT_FALSE(panelShown());  // the first scene gets no panel

    struct Step {
        const char* scene;
        bool panel;
        const char* remembered;
    };
    // The panel shows when the new name differs from the remembered one and is not "Main". "Main"
    // leaves the memory at "Menu", so going back to "Menu" matches and shows nothing, while
    // "Other" differs and is remembered in turn.
    const Step steps[] = {
        {"Menu", true, "Menu"},   {"Menu", false, "Menu"},   // reloaded under the same name
        {"Main", false, "Menu"},  {"Menu", false, "Menu"},   // back to the scene before "Main"
        {"Main", false, "Menu"},  {"Other", true, "Other"},  // on to another scene
    };
    for (const Step& s : steps) {
        openScene(s.scene);
        frames(1);
        EXPECT_EQ(panelShown(), s.panel) << s.scene;
        EXPECT_EQ(show().nowLevel, s.remembered) << s.scene;
        // Longer than the 1.25 seconds the panel stays up, so one step's panel cannot leak into
        // the next.
        runFor(1.5);
        EXPECT_FALSE(panelShown()) << s.scene;
    }
}

TEST_F(LoadingShowTest, TheBarShowsItsTwentyFiveValuesInRealTimeEvenWhenTheGameIsFrozen) {
    addScenes();
    openScene("Boot");
    frames(1);
    engine->time().setTimeScale(0);
    show().ActivateAndHideWithProgress();
    std::vector<float> values;
    const double shownAt = engine->time().unscaledTime();
    double hiddenAt = 0;
    const eng::Slider& bar = *show().progressBar;
    // The cap of 600 frames of 0.005 seconds is 3 seconds of real time. If the panel never hides,
    // hiddenAt stays 0 and the duration check fails.
    for (int frame = 0; frame < 600 && hiddenAt == 0; ++frame) {
        // A value is recorded only when it changes and before the frame runs, so the starting 0 is
        // kept. The reset to 0 on hiding is not recorded, because the loop ends there.
        if (values.empty() || values.back() != bar.value) values.push_back(bar.value);
        frames(1, 0.005);
        if (!panelShown()) hiddenAt = engine->time().unscaledTime();
    }
    ASSERT_EQ(values.size(), 25u);
    // The steps are 0.04 apart, so the last of the 25 is 24 * 0.04 = 0.96 and the bar never reads
    // full.
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(values[i], 0.04f * i, 1e-5f);
    EXPECT_LT(values.back(), 1.0f);
    // 25 steps of 0.03 seconds make 0.75, and a hold of 0.5 brings the total to 1.25.
    EXPECT_NEAR(hiddenAt - shownAt, 25 * 0.03 + 0.5, 0.05);
    EXPECT_EQ(bar.value, 0.0f);
    EXPECT_EQ(engine->time().timeScale(), 0.0f);
}

TEST_F(LoadingShowTest, AnUnsetPanelOrAnEmptyPictureListLogsAnErrorAndNothingBreaks) {
    addScenes(false);
    openScene("Boot");
    frames(1);
    show().ActivateAndHideWithProgress();
    EXPECT_TRUE(logged("no loading panel"));

    // Only the panel is supplied now, so the next call gets past the first error and meets the
    // empty picture list.
    for (eng::GameObject* o : engine->world().objects())
        if (o->name() == "Panel") show().objectToActivate = o;
    show().ActivateAndHideWithProgress();
    EXPECT_TRUE(logged("no pictures"));
    // Missing pictures are logged but do not stop the panel from showing and hiding on time.
    EXPECT_TRUE(panelShown());
    runFor(1.5);
    EXPECT_FALSE(panelShown());
}

TEST_F(LoadingShowTest, TheDotsRunInRealTimeInThePlayersLanguage) {
    engine->prefs().setString("lang", "zh");
    engine->scenes().add("Dots", [] {
        eng::GameObject& o = eng::createObject("Loading");
        // The right side of an assignment is evaluated first, so the Text is added before the
        // LoadingAnimation that points to it.
        o.addComponent<LoadingAnimation>().loadingText = &o.addComponent<eng::Text>();
    });
    openScene("Dots");
    engine->time().setTimeScale(0);
    const eng::Text& text = *engine->world().find("Loading")->getComponent<eng::Text>();
    frames(1);
    std::vector<std::string> shown{text.text};
    // Forty frames of 0.05 seconds give 2 seconds of real time, in which the text must change at
    // least four times.
    for (int i = 0; i < 40; ++i) {
        frames(1, 0.05);
        if (shown.back() != text.text) shown.push_back(text.text);
    }
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"正在进入场景.", "正在进入场景..", "正在进入场景...", "正在进入场景."}));

    LocalizationManager::GetInstance().setLang("en");
    openScene("Dots");
    // The label is looked up anew, because the reference above belongs to the scene opened first.
    // No frame has run, so the first text must already be in English.
    EXPECT_EQ(engine->world().find("Loading")->getComponent<eng::Text>()->text, "Entering the scene.");
}

// A fresh player's first jeep level freezes game time for its tutorial in the frame the loading
// panel starts; the panel still goes, and the tutorial's buttons take the pointer.
TEST_F(LoadingShowTest, AFreshPlayerReachesTheTutorialButtonsOfTheFirstLevel) {
    bootGame();
    runFor(1.0);
    ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
    // Gives a panel started for the menu time to go before the level is loaded.
    runFor(1.5);
    engine->scenes().loadScene("KVRT_GameplayJeep1");
    frames(2);
    ASSERT_EQ(engine->time().timeScale(), 0.0f);
    eng::GameObject* next = engine->world().find("Canvas/TutorialDialogue/NextButton");
    ASSERT_NE(next, nullptr);
    eng::UiPointer pointer(engine->world());
    // Layout measures y downwards and the pointer upwards, hence the subtraction from 720: a
    // button at y 600 with height 40 has its centre at 620, which becomes 100. An object without a
    // layout entry gives a point off the screen.
    auto centreOf = [&](const eng::GameObject& o) {
        for (const eng::UiElement& e : eng::layoutUi(engine->world(), {1280, 720}))
            if (e.object == &o) return eng::Vec2{e.screen.x + e.screen.width / 2, 720 - (e.screen.y + e.screen.height / 2)};
        return eng::Vec2{-1, -1};
    };
    EXPECT_NE(pointer.topmost(centreOf(*next)), next);  // covered while the panel shows
    runFor(1.4);
    EXPECT_EQ(pointer.topmost(centreOf(*next)), next);
    const std::string before = engine->world().find("Canvas/TutorialDialogue/TutorialText")->getComponent<eng::Text>()->text;
    // A click needs the press and the release on the same button; the changed page text shows that
    // it arrived.
    pointer.handle({eng::PointerPhase::Press, centreOf(*next)});
    pointer.handle({eng::PointerPhase::Release, centreOf(*next)});
    EXPECT_NE(engine->world().find("Canvas/TutorialDialogue/TutorialText")->getComponent<eng::Text>()->text, before);
}

}  // namespace

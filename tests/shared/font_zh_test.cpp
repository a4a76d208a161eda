/*
 * Checks that the FontZh component outlives its scene, gives its font to the texts that are
 * showing and stores "zh" as the language. A first scene carries the component, and a second scene
 * without one shows that the font still arrives there.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shared/FontZh.h"
#include "support/EngineFixture.h"

namespace {

using FontZhTest = EngineFixture;

TEST_F(FontZhTest, EveryShownTextOfEveryLaterSceneTakesTheFontAndChineseIsStored) {
    engine->scenes().add("First", [] {
        eng::GameObject& o = eng::createObject("FontZh");
        o.addComponent<FontZh>().Alibb = eng::resources().loadFont("fonts/MicroHei");
        eng::createObject("Label").addComponent<eng::Text>();
    });
    engine->scenes().add("Second", [] {
        eng::createObject("Title").addComponent<eng::Text>();
        eng::GameObject& hidden = eng::createObject("Hidden");
        hidden.addComponent<eng::Text>();
        hidden.setActive(false);
    });
    // Starts from the other language, so the "zh" found later must have been written by the
    // component.
    engine->prefs().setString("lang", "en");
    openScene("First");
    frames(1);
    EXPECT_EQ(engine->prefs().findString("lang"), std::optional<std::string>("zh"));
    const eng::FontRef font = engine->resources().loadFont("fonts/MicroHei");
    ASSERT_TRUE(font);
    EXPECT_EQ(engine->world().find("Label")->getComponent<eng::Text>()->font, font);

    openScene("Second");
    frames(2);
    ASSERT_NE(engine->world().find("FontZh"), nullptr);  // survived the load
    EXPECT_EQ(engine->world().find("Title")->getComponent<eng::Text>()->font, font);
    eng::GameObject* hidden = nullptr;
    // The object is inactive, so it is looked for in the full object list instead of by find().
    for (eng::GameObject* o : engine->world().objects())
        if (o->name() == "Hidden") hidden = o;
    ASSERT_NE(hidden, nullptr);
    // A hidden text is left alone; it takes the font in the frames after it is shown, as the last
    // check confirms.
    EXPECT_EQ(hidden->getComponent<eng::Text>()->font, nullptr);
    hidden->setActive(true);
    frames(2);
    EXPECT_EQ(hidden->getComponent<eng::Text>()->font, font);
}

}  // namespace

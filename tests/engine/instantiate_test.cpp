// Copies of objects at run time: the tree with its placement, tags, active flags and field
// values, behaviours that wake with their fields already set, and events left to the copy.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

// Builds an inactive template with a tag, a position, a button, an image and two children,
// instantiates it under another parent, and compares the copy with it. The last steps click the
// copied button to show that the original's listener did not come along.
TEST_F(EngineFixture, ACopyCarriesItsTreeAndFieldsButNotItsListeners) {
    eng::GameObject& parent = engine->world().create("Panel");
    eng::GameObject& original = engine->world().create("Template");
    original.setTag("Cheat");
    original.transform().setLocalPosition({1, 2, 3});
    auto& button = original.addComponent<eng::Button>();
    button.interactable = false;
    int clicks = 0;
    button.onClick.addListener([&clicks] { ++clicks; });
    eng::GameObject& label = engine->world().create("Label", &original);
    label.addComponent<eng::Text>().text = "label";
    eng::GameObject& hidden = engine->world().create("Hidden", &original);
    hidden.setActive(false);
    auto& image = original.addComponent<eng::Image>();
    image.sprite = engine->resources().loadSprite("sprites/ui/panel");
    // Switched off last, so the copy must take over two separate flags: the root's own and
    // Hidden's.
    original.setActive(false);

    eng::GameObject& copy = eng::instantiate(original, &parent.transform());
    EXPECT_EQ(copy.name(), "Template");
    EXPECT_EQ(copy.tag(), "Cheat");
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.transform().localPosition(), eng::Vec3(1, 2, 3));
    EXPECT_FALSE(copy.activeSelf()) << "the original's own flag";
    // Stops the test on a wrong count, since the next lines index the children: Label at 0, Hidden
    // at 1, in creation order.
    ASSERT_EQ(copy.transform().children().size(), 2u);
    EXPECT_EQ(copy.transform().children()[0]->gameObject().getComponent<eng::Text>()->text, "label");
    EXPECT_FALSE(copy.transform().children()[1]->gameObject().activeSelf());
    eng::Button* copied = copy.getComponent<eng::Button>();
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, &button);
    EXPECT_FALSE(copied->interactable);
    ASSERT_TRUE(copy.getComponent<eng::Image>());
    EXPECT_EQ(copy.getComponent<eng::Image>()->sprite, image.sprite) << "resources by path";
    // A button refuses clicks while non-interactable or inactive. Both are turned on first, or the
    // count would stay 0 even with a copied listener.
    copied->interactable = true;
    copy.setActive(true);
    copied->click();
    EXPECT_EQ(clicks, 0) << "the copy's listeners are its own";
}

}  // namespace

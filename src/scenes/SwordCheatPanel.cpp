/*
 * Builds a canvas with a round toggle button, a panel that starts hidden and a button template,
 * then hands the panel and template to the cheat manager. A press on the toggle goes to the
 * manager's Click(). Everything hangs under the one canvas object, the manager included.
 */
#include "scenes/SwordCheatPanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sword/CheatMgr.h"

namespace scenes {

namespace {

// Above the game's own screen and its fade.
constexpr int kCanvasOrder = 150;
const eng::Color kPanelColour{0.07f, 0.1f, 0.16f, 0.85f};
const eng::Color kLabelColour{1, 0.82f, 0.4f, 1};

// Anchor and pivot are the same point, so `position` is the distance from that point of the parent
// to the same point of the element. With {0, 0.5} and {12, 0}, the element's left edge is 12 in
// from the parent's left edge, centred in height.
eng::GameObject& element(const std::string& name, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 position,
                         eng::Vec2 size) {
    eng::GameObject& o = eng::createObject(name, &parent);
    auto& r = o.addComponent<eng::RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

eng::Text& label(eng::GameObject& parent, const std::string& text, eng::Vec2 size, int fontSize) {
    eng::GameObject& o = element("Label", parent, {0.5f, 0.5f}, {0, 0}, size);
    auto& t = o.addComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = kLabelColour;
    return t;
}

eng::Button& button(eng::GameObject& o, const char* sprite) {
    auto& image = o.addComponent<eng::Image>();
    image.sprite = eng::resources().loadSprite(sprite);
    return o.addComponent<eng::Button>();
}

}  // namespace

R57::CheatMgr* buildSwordCheatPanel() {
    // Leaves before anything is created, so without the switch the scene gains no object at all;
    // callers must expect the null.
    if (!eng::switches().developer) return nullptr;
    eng::GameObject& canvasObject = eng::createObject("CheatCanvas");
    auto& canvas = canvasObject.addComponent<eng::Canvas>();
    canvas.sortingOrder = kCanvasOrder;
    auto& whole = canvasObject.addComponent<eng::RectTransform>();
    whole.anchorMin = {0, 0};
    whole.anchorMax = {1, 1};
    whole.sizeDelta = {0, 0};

    eng::GameObject& toggle = element("CheatToggle", canvasObject, {0, 0.5f}, {12, 0}, {64, 64});
    eng::Button& toggleButton = button(toggle, "sprites/ui/button_round");
    label(toggle, "作弊", {64, 64}, 20);

    // The toggle ends at 12 + 64 = 76, so starting at 84 leaves a gap of 8 between it and the
    // panel.
    eng::GameObject& panel = element("Cheats", canvasObject, {0, 0.5f}, {84, 0}, {220, 80});
    auto& back = panel.addComponent<eng::Image>();
    back.color = kPanelColour;
    back.cornerRadius = 14;

    // The template the manager clones once per entry; never shown itself.
    eng::GameObject& templateButton = element("CheatButton", canvasObject, {0.5f, 0.5f}, {0, 0}, {200, 60});
    button(templateButton, "sprites/ui/button_secondary");
    // The label is empty but has to exist, so that each clone of the template comes with a text of
    // its own.
    label(templateButton, "", {190, 56}, 24);
    templateButton.setActive(false);

    auto& cheats = canvasObject.addComponent<R57::CheatMgr>();
    cheats.cheats = &panel;
    cheats.button = &templateButton;
    // The listener keeps a reference to the manager, which therefore has to live as long as the
    // button; both belong to the same canvas object.
    toggleButton.onClick.addPersistentListener([&cheats] { cheats.Click(); });
    panel.setActive(false);
    return &cheats;
}

}  // namespace scenes

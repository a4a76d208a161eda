/*
 * Builds a hidden speech bubble out of a dark plate, a smaller light plate, a tail sprite and a
 * text line, all under one world-anchored canvas. The TextBox is given the text and the size
 * limits, and the plates and the line are anchored to the box's edges so that they follow its
 * size. The caller gets the bubble object to show and the text to fill.
 */
#include "scenes/SpeechBubble.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBox.h"

namespace scenes {

namespace {

// Over every screen of the sword game (their canvases sort at 0).
constexpr int kBubbleCanvasOrder = 50;
constexpr float kRim = 4;          // reference pixels
constexpr float kCorner = 18;
constexpr eng::Vec2 kTail{40, 30};  // the tail sprite's size
constexpr eng::Color kInk{0.23f, 0.16f, 0.13f, 1};
constexpr eng::Color kCream{1.0f, 0.99f, 0.96f, 1};

// Fills the parent less `inset` on each side: the size is relative to the anchors, so an inset of
// 4 needs -8 in each direction.
eng::RectTransform& stretched(eng::GameObject& o, float inset) {
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {-2 * inset, -2 * inset};
    return rt;
}

eng::Image& plate(eng::GameObject& parent, const char* name, float inset, eng::Color color) {
    eng::GameObject& o = eng::createObject(name, &parent);
    stretched(o, inset);
    auto& image = o.addComponent<eng::Image>();
    image.color = color;
    // Less radius for the inner plate, 18 - 4 = 14, keeps the rim equally wide round the corners.
    image.cornerRadius = kCorner - inset;
    // The bubble lies over the game's screens, so its images must not take presses meant for the
    // buttons beneath.
    image.raycastTarget = false;
    return image;
}

}  // namespace

SpeechBubble buildSpeechBubble(eng::GameObject& owner, eng::Vec3 tip) {
    eng::GameObject& bubble = eng::createObject("Bubble", &owner);
    bubble.transform().setLocalPosition(tip);
    auto& canvas = bubble.addComponent<eng::Canvas>();
    canvas.worldAnchored = true;
    canvas.sortingOrder = kBubbleCanvasOrder;
    // The box stands on its tail, whose point is the bubble's position.
    auto& box = bubble.addComponent<eng::RectTransform>();
    box.pivot = {0.5f, 0};
    // Lifts the box by 30 - 4 = 26. The tail hangs from 4 above the box's bottom edge and is 30
    // tall, so its point lands at 26 + 4 - 30 = 0, exactly on `tip`.
    box.anchoredPosition = {0, kTail.y - kRim};

    plate(bubble, "Rim", 0, kInk);
    plate(bubble, "Back", kRim, kCream);
    eng::GameObject& tail = eng::createObject("Tail", &bubble);
    auto& tailRect = tail.addComponent<eng::RectTransform>();
    tailRect.anchorMin = tailRect.anchorMax = {0.5f, 0};
    tailRect.pivot = {0.5f, 1};
    // Its top covers the rim where the two meet.
    tailRect.anchoredPosition = {0, kRim};
    tailRect.sizeDelta = kTail;
    auto& tailImage = tail.addComponent<eng::Image>();
    tailImage.sprite = eng::resources().loadSprite("sprites/sword/bubble_tail");
    tailImage.raycastTarget = false;

    auto& fit = bubble.addComponent<eng::TextBox>();
    eng::GameObject& line = eng::createObject("Text", &bubble);
    // The margins come from the TextBox's own padding, which is why that component is added before
    // the line is made.
    stretched(line, 0).sizeDelta = {-2 * fit.padding.x, -2 * fit.padding.y};
    auto& text = line.addComponent<eng::Text>();
    text.fontSize = 30;
    text.color = kInk;
    fit.text = &text;
    fit.maxWidth = 540;
    fit.minSize = {120, 60};
    fit.maxHeight = 260;
    bubble.setActive(false);
    return {&bubble, &text};
}

}  // namespace scenes

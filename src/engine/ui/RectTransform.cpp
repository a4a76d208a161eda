/*
 * Finds an element's rectangle by climbing to its canvas or topmost object, then applying each
 * RectTransform on the way back down.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace eng {

Rect RectTransform::layout(const Rect& p) const {
    const float ax0 = p.x + p.width * anchorMin.x, ay0 = p.y + p.height * anchorMin.y;
    const float ax1 = p.x + p.width * anchorMax.x, ay1 = p.y + p.height * anchorMax.y;
    // Anchors at 0 and 1 in a parent 1280 wide with a sizeDelta.x of -20 give 1260; equal anchors
    // leave sizeDelta as the size.
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect worldRect(const GameObject& o, Vec2 canvasSize) {
    // A canvas ends the climb, so nothing above it affects the result.
    if (const auto* canvas = o.getComponent<Canvas>()) {
        // Wherever it stands in the world, its size is its own; measured at the screen's middle.
        if (canvas->worldAnchored) return worldAnchoredRect(o, canvasSize * 0.5f, canvasSize);
        return {0, 0, canvasSize.x, canvasSize.y};
    }
    const GameObject* parent = o.parent();
    const Rect parentRect = parent ? worldRect(*parent, canvasSize) : Rect{0, 0, canvasSize.x, canvasSize.y};
    // An object without a RectTransform passes its parent's rectangle on unchanged.
    if (const auto* rt = o.getComponent<RectTransform>()) return rt->layout(parentRect);
    return parentRect;
}

}  // namespace eng

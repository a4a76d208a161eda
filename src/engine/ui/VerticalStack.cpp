/*
 * Gives each active child that has a RectTransform the next y, stepping down only after placing
 * one, so skipped children take no room.
 */
#include "engine/ui/VerticalStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void VerticalStack::arrange() {
    float y = top;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* rt = child->gameObject().getComponent<RectTransform>()) {
            rt->anchoredPosition.y = y;
            y -= spacing;
        }
    }
}

}  // namespace eng

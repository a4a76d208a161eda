#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

float canvasScale(const Canvas& canvas, Vec2 screen) {
    const Vec2 ref = canvas.referenceResolution;
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float m = std::clamp(canvas.matchWidthOrHeight, 0.0f, 1.0f);
    const float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
    return std::exp2(lw + (lh - lw) * m);
}

namespace {

// Where an element's own scale puts things: reference pixels p of the unscaled layout go to
// offset + factor * p. An element with an even x and y scale grows about its pivot, with
// everything inside it (a pulsing button); other scales do not change the layout.
struct Placement {
    Vec2 offset{0, 0};
    float factor = 1;
};

void collect(GameObject& o, const Canvas& canvas, const Rect& parent, Placement at, float scale,
             std::vector<UiElement>& out) {
    if (!o.activeSelf()) return;
    Rect r = parent;
    // A canvas always covers the screen, as worldRect() has it.
    const auto* rt = o.getComponent<Canvas>() ? nullptr : o.getComponent<RectTransform>();
    if (rt) r = rt->layout(parent);
    const Vec3 own = o.transform().localScale();
    if (rt && own.x == own.y && own.x != 1) {
        const Vec2 pivot{r.x + rt->pivot.x * r.width, r.y + rt->pivot.y * r.height};
        at.offset = at.offset + pivot * (at.factor * (1 - own.x));
        at.factor *= own.x;
    }
    const float k = at.factor * scale;
    out.push_back({&o, &canvas, {(at.offset.x + r.x * at.factor) * scale, (at.offset.y + r.y * at.factor) * scale,
                                 r.width * k, r.height * k}, k});
    for (Transform* c : o.transform().children()) collect(c->gameObject(), canvas, r, at, scale, out);
}

}  // namespace

Rect worldAnchoredRect(const GameObject& canvas, Vec2 point, Vec2 full) {
    const auto* rt = canvas.getComponent<RectTransform>();
    if (!rt) return {point.x, point.y, 0, 0};
    Rect r = rt->layout({point.x, point.y, 0, 0});
    r.x = std::clamp(r.x, 0.0f, std::max(0.0f, full.x - r.width));
    r.y = std::clamp(r.y, 0.0f, std::max(0.0f, full.y - r.height));
    return r;
}

std::vector<UiElement> layoutUi(const World& world, Vec2 screen, const WorldToScreen& worldToScreen) {
    UiLayoutLists lists;
    layoutUi(world, screen, worldToScreen, lists);
    return std::move(lists.elements);
}

void layoutUi(const World& world, Vec2 screen, const WorldToScreen& worldToScreen, UiLayoutLists& lists) {
    auto& roots = lists.roots;
    auto& out = lists.elements;
    roots.clear();
    out.clear();
    world.findObjectsOfType(lists.canvases);
    for (Canvas* c : lists.canvases) {
        GameObject* o = &c->gameObject();
        // An object's first canvas is the one that counts.
        if (o->getComponent<Canvas>() != c || !c->enabled()) continue;
        // A canvas inside another canvas is laid out as part of its parent's tree.
        bool nested = false;
        for (GameObject* p = o->parent(); p && !nested; p = p->parent()) nested = p->getComponent<Canvas>() != nullptr;
        if (!nested) roots.push_back({c, o});
    }
    // By sorting order, equal orders in creation order: insertion, as there are a few canvases
    // and stable_sort would take a buffer.
    for (std::size_t i = 1; i < roots.size(); ++i)
        for (std::size_t j = i; j > 0 && roots[j].first->sortingOrder < roots[j - 1].first->sortingOrder; --j)
            std::swap(roots[j], roots[j - 1]);
    for (auto [canvas, object] : roots) {
        const float s = canvasScale(*canvas, screen);
        Rect full{0, 0, screen.x / s, screen.y / s};
        if (canvas->worldAnchored) {
            const std::optional<Vec2> at = worldToScreen ? worldToScreen(object->transform().position()) : std::nullopt;
            // Out of sight with what it stands on: a bubble is not left speaking at the edge.
            if (!at || at->x < 0 || at->y < 0 || at->x > screen.x || at->y > screen.y) continue;
            full = worldAnchoredRect(*object, *at * (1 / s), {full.width, full.height});
        }
        collect(*object, *canvas, full, Placement{}, s, out);
    }
}

}  // namespace eng

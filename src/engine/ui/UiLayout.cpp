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
    std::vector<std::pair<Canvas*, GameObject*>> roots;
    for (GameObject* o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        Canvas* c = o->getComponent<Canvas>();
        if (!c || !c->enabled()) continue;
        // A canvas inside another canvas is laid out as part of its parent's tree.
        bool nested = false;
        for (GameObject* p = o->parent(); p && !nested; p = p->parent()) nested = p->getComponent<Canvas>() != nullptr;
        if (!nested) roots.push_back({c, o});
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    std::vector<UiElement> out;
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
    return out;
}

}  // namespace eng

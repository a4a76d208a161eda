/*
 * Refreshes two HUD hints on each update from the positions of the target and the vehicle: a
 * distance text and an edge pointer. The stop, raised by markerHeight, is projected into the
 * viewport, and pointerFor returns either an x below 0, which hides the pointer, or an edge point
 * with one of eight directions. start loads the pictures, and the image is set only when the
 * direction changes.
 */
#include "jeep/StopGuide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shared/LocalizationManager.h"

namespace N904 {

StopGuide::Pointer StopGuide::pointerFor(eng::Vec3 p, float inset) {
    Pointer out;
    const bool inFront = p.z > 0;
    if (inFront && p.x >= inset && p.x <= 1 - inset && p.y >= inset && p.y <= 1 - inset) return out;
    // From the screen's middle towards the stop; behind the eye the projection is mirrored.
    float dx = p.x - 0.5f, dy = p.y - 0.5f;
    if (!inFront) {
        dx = -dx;
        dy = -dy;
        // Straight behind reads as "turn round": point down, to the side it is nearer.
        if (dy > -std::abs(dx)) dy = -std::abs(dx) - 0.01f;
    }
    // A stop behind the eye at the exact middle arrives with both offsets zero, which would divide
    // by zero below, so it is sent straight down.
    if (std::abs(dx) < 1e-6f && std::abs(dy) < 1e-6f) dy = -1;
    const float half = 0.5f - inset;
    // Stretches the longer offset to the inset edge and keeps the slope. With an inset of 0.07
    // half is 0.43, so offsets 0.8 and 0.2 scale by 0.5375 and give the point (0.93, 0.6075).
    const float scale = half / std::max(std::abs(dx), std::abs(dy));
    out.x = 0.5f + dx * scale;
    out.y = 0.5f + dy * scale;
    // The screen is wider than high: the angle is taken on the screen, not in viewport units.
    const eng::Vec2 screen = eng::input().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
    const float angle = std::atan2(dy, dx * aspect);
    // The rounded eighths run from -4 to 4, and adding 8 keeps the remainder from going negative:
    // straight down is -2 and becomes 6, while -4 and 4 both become 4.
    out.direction = (static_cast<int>(std::lround(angle / (eng::kPi / 4))) + 8) % 8;
    return out;
}

void StopGuide::loadPointerSprites() {
    loadedPointerSprite_ = pointerSprite;
    for (std::size_t d = 0; d < pointerSprites_.size(); ++d)
        pointerSprites_[d] = eng::resources().loadSprite(pointerSprite + "_" + std::to_string(d));
}

void StopGuide::start() {
    loadPointerSprites();
    update();
}

void StopGuide::update() {
    const eng::GameObject* stop = target.get();
    const eng::GameObject* car = vehicle.get();
    if (!stop || !car) return;
    const eng::Vec3 at = stop->transform().position(), from = car->transform().position();
    if (eng::Text* t = distanceText.get()) {
        std::string unit;
        if (LocalizationManager::exists()) unit = LocalizationManager::GetInstance().GetValue(unitKey).value_or("");
        // Only x and z count, so a difference in height does not change the distance.
        t->text = std::to_string(static_cast<int>(std::lround(std::hypot(at.x - from.x, at.z - from.z)))) +
                  (unit.empty() ? "" : " " + unit);
    }

    eng::GameObject* pointer = edgePointer.get();
    const eng::Camera* lens = camera.get();
    if (!pointer || !lens) return;
    const eng::Vec2 screen = eng::input().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
    const Pointer p = pointerFor(lens->viewportPoint(at + eng::Vec3{0, markerHeight, 0}, aspect), edgeInset);
    pointer->setActive(p.x >= 0);
    if (p.x < 0) return;
    if (auto* rect = pointer->getComponent<eng::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {p.x, p.y};
        rect->anchoredPosition = {0, 0};
    }
    // shownDirection_ starts at -1, which matches no direction, so the first pointer shown sets
    // its image. A changed pointerSprite is picked up at the next change of direction.
    if (p.direction != shownDirection_) {
        shownDirection_ = p.direction;
        if (pointerSprite != loadedPointerSprite_) loadPointerSprites();
        if (auto* image = pointer->getComponent<eng::Image>())
            image->sprite = pointerSprites_[static_cast<std::size_t>(p.direction)];
    }
}

}  // namespace N904

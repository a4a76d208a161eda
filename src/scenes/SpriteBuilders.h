#pragma once
// The one way the sword scenes put a sprite on an object.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace scenes {

inline eng::SpriteRenderer& sprite(eng::GameObject& o, const std::string& path, float pixelsPerUnit, int order) {
    auto& r = o.addComponent<eng::SpriteRenderer>();
    r.sprite = eng::resources().loadSprite(path);
    r.pixelsPerUnit = pixelsPerUnit;
    r.sortingOrder = order;
    return r;
}

}  // namespace scenes

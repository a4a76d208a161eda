#pragma once
// The small builders every generated scene is made of: an object placed in its parent, and a
// drawn shape on it.

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

inline eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr, eng::Vec3 position = {},
                             eng::Vec3 euler = {}) {
    eng::GameObject& o = eng::createObject(name, parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

inline eng::MeshRenderer& mesh(eng::GameObject& o, eng::Primitive shape, eng::Color color, eng::Vec3 size = {1, 1, 1}) {
    auto& m = o.addComponent<eng::MeshRenderer>();
    m.primitive = shape;
    m.color = color;
    m.size = size;
    return m;
}

// Scenery that never moves, drawn merged with the rest of it.
inline eng::MeshRenderer& staticMesh(eng::GameObject& o, eng::Primitive shape, eng::Color color,
                                     eng::Vec3 size = {1, 1, 1}) {
    eng::MeshRenderer& m = mesh(o, shape, color, size);
    m.isStatic = true;
    return m;
}

// A soft round shadow on the ground under `o`, `width` x `length` metres, `height` above its
// origin; a static one is merged with the scenery's other see-through meshes.
inline eng::MeshRenderer& blobShadow(eng::GameObject& o, float width, float length, float height, bool isStatic) {
    eng::MeshRenderer& m = mesh(make("Shadow", &o, {0, height, 0}), eng::Primitive::Blob, {0.05f, 0.08f, 0.04f, 1},
                                {width, 1, length});
    // Dark enough to read on pale ground (sand, snow) as well as on grass.
    m.opacity = 0.62f;
    m.castShadow = false;
    m.isStatic = isStatic;
    return m;
}

// A shape that glows in its own colour and throws no shadow: markers and signs.
inline eng::MeshRenderer& glowingMesh(eng::GameObject& o, eng::Primitive shape, eng::Color color, eng::Vec3 size) {
    auto& m = mesh(o, shape, color, size);
    m.unlit = true;
    m.castShadow = false;
    return m;
}

}  // namespace scenes

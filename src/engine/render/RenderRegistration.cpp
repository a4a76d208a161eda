#include "engine/render/RenderRegistration.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAnimState.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void registerRenderClasses() {
    TypeRegistry& t = types();
    t.add<Camera>("Camera")
        .field("orthographic", &Camera::orthographic)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("background", &Camera::background)
        .field("fog", &Camera::fog)
        .field("fogStart", &Camera::fogStart)
        .field("fogEnd", &Camera::fogEnd)
        .field("depth", &Camera::depth)
        .field("follow", &Camera::follow)
        .field("followOffset", &Camera::followOffset)
        .field("lookOffset", &Camera::lookOffset)
        .field("followSharpness", &Camera::followSharpness);
    t.add<Light>("Light")
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("ambient", &Light::ambient);
    t.add<MeshRenderer>("MeshRenderer")
        .reshapingField("primitive", &MeshRenderer::primitive)
        .reshapingField("color", &MeshRenderer::color)
        .reshapingField("center", &MeshRenderer::center)
        .reshapingField("size", &MeshRenderer::size)
        .reshapingField("unlit", &MeshRenderer::unlit)
        .field("castShadow", &MeshRenderer::castShadow)
        .field("opacity", &MeshRenderer::opacity)
        .field("vehicleWheel", &MeshRenderer::vehicleWheel)
        .field("isStatic", &MeshRenderer::isStatic)
        .reshapingField("columns", &MeshRenderer::columns)
        .reshapingField("rows", &MeshRenderer::rows)
        .reshapingField("cellSize", &MeshRenderer::cellSize)
        .reshapingField("heights", &MeshRenderer::heights)
        .reshapingField("model", &MeshRenderer::model);
    t.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    t.add<SpriteAnimState>("SpriteAnimState")
        .field("stateName", &SpriteAnimState::stateName)
        .field("frames", &SpriteAnimState::frames)
        .field("when", &SpriteAnimState::when)
        .field("framesPerSecond", &SpriteAnimState::framesPerSecond)
        .field("loop", &SpriteAnimState::loop);
    t.add<SpriteAnimator>("SpriteAnimator")
        .field("renderer", &SpriteAnimator::renderer)
        .property("currentState", [](const SpriteAnimator& a) { return a.currentState(); })
        .op("setBool", &SpriteAnimator::setBool)
        .op("getBool", &SpriteAnimator::getBool);
}

}  // namespace eng

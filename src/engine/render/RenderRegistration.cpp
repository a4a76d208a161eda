/*
 * Describes the render and effect components to the type registry, class by class, with the
 * members that can be reached through it. Plain fields, reshaping fields, a computed property and
 * callable operations are registered in different ways, depending on what a change to the member
 * must set off. It has to run before a scene that names these classes is read.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/effects/BurstOnEnter.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/GroundShadow.h"
#include "engine/effects/WheelDust.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAnimState.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void registerRenderClasses() {
    TypeRegistry& t = types();
    t.add(REFLECTED_TYPE(Camera))
        .field(REFLECTED(Camera, orthographic))
        .field(REFLECTED(Camera, fieldOfView))
        .field(REFLECTED(Camera, orthographicSize))
        .field(REFLECTED(Camera, nearClip))
        .field(REFLECTED(Camera, farClip))
        .field(REFLECTED(Camera, background))
        .field(REFLECTED(Camera, fog))
        .field(REFLECTED(Camera, fogStart))
        .field(REFLECTED(Camera, fogEnd))
        .field(REFLECTED(Camera, depth))
        .field(REFLECTED(Camera, follow))
        .field(REFLECTED(Camera, followOffset))
        .field(REFLECTED(Camera, lookOffset))
        .field(REFLECTED(Camera, followSharpness))
        .field(REFLECTED(Camera, keepOutOfScenery))
        .field(REFLECTED(Camera, sceneryClearance))
        .field(REFLECTED(Camera, easeOutSharpness));
    t.add(REFLECTED_TYPE(ParticleEmitter))
        .field(REFLECTED(ParticleEmitter, color))
        .field(REFLECTED(ParticleEmitter, startSize))
        .field(REFLECTED(ParticleEmitter, endSize))
        .field(REFLECTED(ParticleEmitter, particleLife))
        .field(REFLECTED(ParticleEmitter, rate))
        .field(REFLECTED(ParticleEmitter, velocity))
        .field(REFLECTED(ParticleEmitter, spread))
        .field(REFLECTED(ParticleEmitter, gravity))
        .field(REFLECTED(ParticleEmitter, maxParticles));
    t.add(REFLECTED_TYPE(BurstOnEnter)).field(REFLECTED(BurstOnEnter, tag)).field(REFLECTED(BurstOnEnter, count));
    t.add(REFLECTED_TYPE(GroundShadow)).field(REFLECTED(GroundShadow, reach)).field(REFLECTED(GroundShadow, lift))
        .field(REFLECTED(GroundShadow, offset));
    t.add(REFLECTED_TYPE(WheelDust)).field(REFLECTED(WheelDust, minSpeed)).field(REFLECTED(WheelDust, perMetre));
    t.add(REFLECTED_TYPE(Light))
        .field(REFLECTED(Light, color))
        .field(REFLECTED(Light, intensity))
        .field(REFLECTED(Light, ambient));
    // Reshaping fields are those whose change must give the mesh a new shape version, because
    // their values are built into a grid's mesh or a static mesh's merged copy. StaticBatch, for
    // one, multiplies the colour into the vertices and applies centre and size to their positions,
    // and it rebuilds only when a version or the set of members differs. A new field that is baked
    // in this way belongs with them. The colours of a height grid, given or painted, are not
    // registered, so they are set from code.
    t.add(REFLECTED_TYPE(MeshRenderer))
        .reshapingField(REFLECTED(MeshRenderer, primitive))
        .reshapingField(REFLECTED(MeshRenderer, color))
        .reshapingField(REFLECTED(MeshRenderer, center))
        .reshapingField(REFLECTED(MeshRenderer, size))
        .reshapingField(REFLECTED(MeshRenderer, unlit))
        .field(REFLECTED(MeshRenderer, castShadow))
        .field(REFLECTED(MeshRenderer, opacity))
        .field(REFLECTED(MeshRenderer, vehicleWheel))
        .field(REFLECTED(MeshRenderer, isStatic))
        .reshapingField(REFLECTED(MeshRenderer, columns))
        .reshapingField(REFLECTED(MeshRenderer, rows))
        .reshapingField(REFLECTED(MeshRenderer, cellSize))
        .reshapingField(REFLECTED(MeshRenderer, heights))
        .reshapingField(REFLECTED(MeshRenderer, model));
    // On an object with a SpriteAnimator that drives this renderer, a sprite set here lasts only
    // until a state with frames holds, as the animator then writes its own frame.
    t.add(REFLECTED_TYPE(SpriteRenderer))
        .field(REFLECTED(SpriteRenderer, sprite))
        .field(REFLECTED(SpriteRenderer, color))
        .field(REFLECTED(SpriteRenderer, flipX))
        .field(REFLECTED(SpriteRenderer, flipY))
        .field(REFLECTED(SpriteRenderer, sortingOrder))
        .field(REFLECTED(SpriteRenderer, pixelsPerUnit));
    // The animator reads the frames, the rate and the loop flag from the state as it runs, so
    // changes to them show at once. The conditions are different: it turns them into parameter
    // indices when it gathers its states, and a later change to them is not seen until it gathers
    // again.
    t.add(REFLECTED_TYPE(SpriteAnimState))
        .field(REFLECTED(SpriteAnimState, stateName))
        .field(REFLECTED(SpriteAnimState, frames))
        .field(REFLECTED(SpriteAnimState, when))
        .field(REFLECTED(SpriteAnimState, framesPerSecond))
        .field(REFLECTED(SpriteAnimState, loop));
    // The current state is offered through a getter alone, because it follows from the parameters.
    // To change it, set a parameter by name through setBool. The calls that work by index are left
    // to C++ code.
    t.add(REFLECTED_TYPE(SpriteAnimator))
        .field(REFLECTED(SpriteAnimator, renderer))
        .property("currentState", [](const SpriteAnimator& a) { return a.currentState(); })
        .op(REFLECTED(SpriteAnimator, setBool))
        .op(REFLECTED(SpriteAnimator, getBool));
}

}  // namespace eng

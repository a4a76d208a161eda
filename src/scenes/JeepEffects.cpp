/*
 * Builds particle emitters and attaches the components that set them off. Wheel dust goes on the
 * vehicle and asks a position test whether to show, while ponds and stops get a burst on entry. A
 * pond owns its emitter; stops borrow the level's shared one, so addJeepFlashEmitter() has to run
 * before addJeepStopFlash().
 */
#include "scenes/JeepEffects.h"

#include "engine/core/Ref.h"
#include "engine/effects/BurstOnEnter.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/WheelDust.h"
#include "scenes/JeepGroundPaint.h"
#include "scenes/JeepVehicle.h"
#include "scenes/ObjectBuilders.h"

namespace scenes {

void addJeepWheelDust(const JeepVehicle& vehicle, const std::vector<JeepTrack>& tracks) {
    // In the world, not on the vehicle: the puffs stay where they were thrown up.
    auto& dust = make("WheelDustCloud").addComponent<eng::ParticleEmitter>();
    dust.color = {0.78f, 0.64f, 0.45f, 0.55f};
    dust.startSize = 0.5f;
    dust.endSize = 2.4f;
    dust.particleLife = 1.2f;
    dust.velocity = {0, 0.9f, 0};
    dust.spread = 0.6f;
    auto& wheels = vehicle.body->addComponent<eng::WheelDust>();
    wheels.emitter = &dust;
    // The test outlives this call, so it keeps its own copy of the routes, with level handles it
    // checks before use.
    std::vector<std::pair<eng::Ref<eng::GameObject>, std::vector<eng::Vec3>>> shown;
    for (const JeepTrack& t : tracks) shown.emplace_back(t.level, t.route);
    wheels.dusty = [shown](eng::Vec3 p) {
        // The first active level alone decides, and with none active there is no dust. The limit
        // lies halfway through the fade at the track's edge.
        for (const auto& [level, route] : shown)
            if (const eng::GameObject* l = level.get(); l && l->activeInHierarchy())
                return distanceFromJeepTrack(route, p) < kTrackHalfWidth + 0.5f * kTrackFade;
        return false;
    };
}

void addJeepSplash(eng::GameObject& pond, float surface) {
    auto& spray = make("Splash", &pond, {0, surface, 0}).addComponent<eng::ParticleEmitter>();
    spray.color = {0.85f, 0.95f, 1.0f, 0.8f};
    spray.startSize = 0.35f;
    spray.endSize = 1.1f;
    spray.particleLife = 0.9f;
    // Leaving spread aside, 4.5 up against gravity 9.8 peaks after about 0.46 seconds and is back
    // near the surface as the 0.9 second life ends.
    spray.velocity = {0, 4.5f, 0};
    spray.spread = 2.2f;
    spray.gravity = 9.8f;
    auto& burst = pond.addComponent<eng::BurstOnEnter>();
    burst.emitter = &spray;
    burst.count = 70;
    burst.height = surface;
}

eng::GameObject& addJeepFlashEmitter(eng::GameObject& level) {
    eng::GameObject& o = make("StopFlash", &level);
    auto& sparks = o.addComponent<eng::ParticleEmitter>();
    sparks.color = {1.0f, 0.92f, 0.45f, 0.95f};
    sparks.startSize = 0.6f;
    sparks.endSize = 0.15f;
    sparks.particleLife = 0.7f;
    // Slower to fall than the splash: after 0.7 seconds the upward speed is still 3.5 - 2.8 = 0.7,
    // so sparks vanish while rising.
    sparks.velocity = {0, 3.5f, 0};
    sparks.spread = 4.0f;
    sparks.gravity = 4.0f;
    return o;
}

void addJeepStopFlash(eng::GameObject& stop, eng::GameObject& flash) {
    auto& burst = stop.addComponent<eng::BurstOnEnter>();
    // `flash` must already carry its emitter, as an object from addJeepFlashEmitter() does.
    burst.emitter = flash.getComponent<eng::ParticleEmitter>();
    burst.count = 60;
    burst.height = 1.5f;
}

}  // namespace scenes

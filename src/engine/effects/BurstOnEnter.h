#pragma once
// Sets off a burst of an emitter when a body with the given tag enters this object's trigger:
// a splash where the vehicle drives into water, a flash of sparks where it reaches a stop.
// The emitter may live on another object, so that the burst outlives a trigger that is hidden
// as soon as it is reached.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class ParticleEmitter;

class BurstOnEnter : public Behaviour {
public:
    Ref<ParticleEmitter> emitter;
    std::string tag = "Player";
    int count = 40;
    // The burst is where the body is, this far above this object's origin (metres).
    float height = 0;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace eng

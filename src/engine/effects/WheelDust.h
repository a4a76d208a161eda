#pragma once
// Dust thrown up behind a vehicle's driven wheels while they roll on dusty ground. Sits on the
// vehicle beside its VehicleController; the particles go to `emitter`, which should not move
// with the vehicle (particles are in world space, the emitter's own place is not used).

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class ParticleEmitter;

class WheelDust : public Behaviour {
public:
    Ref<ParticleEmitter> emitter;
    float minSpeed = 2.5f;         // metres per second; slower raises no dust
    float perMetre = 1.2f;         // particles per wheel per metre rolled
    // Whether the ground at a world point raises dust; none: all ground does.
    std::function<bool(Vec3)> dusty;

    void update() override;

private:
    float owed_[4] = {0, 0, 0, 0};
};

}  // namespace eng

/*
 * Turns the distance each rear wheel rolls into whole particles just above its contact point,
 * while the wheel is grounded, fast enough and on dusty ground.
 */
#include "engine/effects/WheelDust.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/vehicle/VehicleController.h"

namespace eng {

void WheelDust::update() {
    ParticleEmitter* e = emitter.get();
    const auto* car = gameObject().getComponent<VehicleController>();
    const float dt = eng::time().deltaTime();
    if (!e || !car || dt <= 0) return;
    const float speed = std::abs(car->speed());
    // The rear wheels, which drive; the last two of the vehicle's four.
    for (int i = 2; i < car->wheelCount() && i < 4; ++i) {
        const WheelPose pose = car->wheelPose(i);
        const Vec3 ground = pose.position - Vec3::up() * car->wheelRadius;
        if (!pose.grounded || speed < minSpeed || (dusty && !dusty(ground))) {
            owed_[i] = 0;
            continue;
        }
        // At 1.2 per metre, 10 m/s and a 0.02 s frame add 0.24, so the fifth frame emits one
        // particle and carries 0.2 over.
        owed_[i] += perMetre * speed * dt;
        const int due = int(owed_[i]);
        owed_[i] -= float(due);
        if (due > 0) e->emit(ground + Vec3::up() * 0.15f, due);
    }
}

}  // namespace eng

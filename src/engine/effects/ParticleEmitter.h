#pragma once
// Puffs of dust, spray and sparks: short-lived particles in world space, each a soft round
// billboard that grows and fades out over its life. They move in game time (still while the
// game is frozen), and all emitters of a frame are drawn together in one draw call.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class ParticleEmitter : public Behaviour {
public:
    Color color{0.8f, 0.7f, 0.5f, 0.7f};  // alpha: opacity at birth
    float startSize = 0.4f;               // metres across at birth
    float endSize = 1.4f;                 // metres across at death
    float particleLife = 1.0f;                // seconds
    float rate = 0;                       // particles per second from the emitter's own place
    Vec3 velocity{0, 1, 0};               // at birth, world space, metres per second
    float spread = 0.8f;                  // random speed in any direction added at birth
    float gravity = 0;                    // metres per second squared, downwards
    int maxParticles = 256;               // the oldest go first beyond it

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
    };

    // `count` particles at a world position.
    void emit(Vec3 at, int count);
    // `count` particles at the emitter's own place.
    void burst(int count);
    const std::vector<Particle>& particles() const { return particles_; }
    // How far through its life a particle is, 0..1.
    float progress(const Particle& p) const { return particleLife > 0 ? p.age / particleLife : 1.0f; }

    void awake() override;
    void update() override;

private:
    float random();  // -1..1
    std::vector<Particle> particles_;
    float owed_ = 0;  // particles due from `rate` but not yet emitted
    std::uint32_t seed_ = 0x2545F491u;
};

}  // namespace eng

#include "engine/effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

float ParticleEmitter::random() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return float(seed_ % 20001u) / 10000.0f - 1.0f;
}

void ParticleEmitter::emit(Vec3 at, int count) {
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = at;
        p.velocity = velocity + Vec3{random(), random(), random()} * spread;
        particles_.push_back(p);
    }
    const std::size_t cap = std::size_t(std::max(maxParticles, 0));
    if (particles_.size() > cap) particles_.erase(particles_.begin(), particles_.end() - std::ptrdiff_t(cap));
}

void ParticleEmitter::burst(int count) { emit(transform().position(), count); }

void ParticleEmitter::update() {
    const float dt = eng::time().deltaTime();
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= particleLife; });
    owed_ += std::max(rate, 0.0f) * dt;
    const int due = int(owed_);
    if (due > 0) {
        owed_ -= float(due);
        burst(due);
    }
}

}  // namespace eng

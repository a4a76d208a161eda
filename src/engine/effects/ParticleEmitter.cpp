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

void ParticleEmitter::awake() { particles_.reserve(std::size_t(std::max(maxParticles, 0))); }

// The oldest beyond maxParticles go before the new ones are added, so the list never grows past
// what awake set aside; those of the new ones that would not be kept still draw their random
// numbers, so the ones kept are the same.
void ParticleEmitter::emit(Vec3 at, int count) {
    const std::size_t cap = std::size_t(std::max(maxParticles, 0));
    const std::size_t added = std::size_t(std::max(count, 0));
    const std::size_t over = particles_.size() + added > cap ? particles_.size() + added - cap : 0;
    const std::size_t oldGone = std::min(over, particles_.size());
    particles_.erase(particles_.begin(), particles_.begin() + std::ptrdiff_t(oldGone));
    for (std::size_t i = 0; i < added; ++i) {
        Particle p;
        p.position = at;
        p.velocity = velocity + Vec3{random(), random(), random()} * spread;
        if (i >= over - oldGone) particles_.push_back(p);
    }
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

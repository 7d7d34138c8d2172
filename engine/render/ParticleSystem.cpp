#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EnabledList.h"

namespace engine {

void ParticleSystem::OnEnable() {
    EnabledList<ParticleSystem>::Enlist(this);
    if (playOnEnable) {
        Clear();
        Play();
    }
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::Delist(this);
    playing_ = false;
}

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    if (!attached() || count <= 0) return;
    Random& random = world().random();
    const glm::vec3 origin = transform().position();
    const glm::quat rotation = transform().rotation();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        const float angle = glm::radians(random.Range(-0.5f, 0.5f) * spreadAngle);
        const float speedHere = speed * (1.0f + random.Range(-speedVariation, speedVariation));
        Particle particle;
        particle.position = origin;
        particle.velocity = rotation * glm::vec3(-std::sin(angle), std::cos(angle), 0.0f) * speedHere;
        particle.lifetime = std::max(0.01f, lifetime * (1.0f + random.Range(-lifetimeVariation, lifetimeVariation)));
        particles_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // The step's fall and damping, worked out once for every particle.
    const float fall = gravity * dt;
    const bool damped = drag > 0.0f;
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    // One pass: each particle moves, and those whose life is over are closed up (order kept).
    // Each is worked on in a local copy and stored once: storing fields and reading the whole
    // back at once would stall on every particle.
    size_t kept = 0;
    for (const Particle& stored : particles_) {
        Particle particle = stored;
        particle.age += dt;
        particle.velocity.y -= fall;
        if (damped) particle.velocity *= keep;
        particle.position += particle.velocity * dt;
        if (!(particle.age >= particle.lifetime)) particles_[kept++] = particle;
    }
    particles_.resize(kept);
    if (!playing_) return;
    playTime_ += dt;
    float emitting = dt;
    if (!loop && playTime_ >= duration) {
        emitting = std::max(0.0f, dt - (playTime_ - duration));
        playing_ = false;
    }
    emitDebt_ += rate * emitting;
    const int due = int(emitDebt_);
    emitDebt_ -= float(due);
    Emit(due);
}

void ParticleSystem::Update() { Simulate(world().deltaTime()); }

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return color + (endColor - color) * t;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return size + (endSize - size) * t;
}

}  // namespace engine

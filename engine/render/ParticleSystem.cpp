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
    if (burstCount <= 0) return;
    // Room for the burst at once, rather than growing block by block as it comes out.
    blocks_.reserve((end_ + size_t(burstCount) + kLanes - 1) / kLanes);
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    blocks_.clear();
    end_ = 0;
    count_ = 0;
}

void ParticleSystem::Emit(int count) {
    if (!attached() || count <= 0) return;
    Random& random = world().random();
    const glm::vec3 origin = transform().position();
    const glm::quat rotation = transform().rotation();
    for (int i = 0; i < count && int(count_) < maxParticles; ++i) {
        const float angle = glm::radians(random.Range(-0.5f, 0.5f) * spreadAngle);
        const float speedHere = speed * (1.0f + random.Range(-speedVariation, speedVariation));
        const glm::vec3 velocity = rotation * glm::vec3(-std::sin(angle), std::cos(angle), 0.0f) * speedHere;
        const float life = std::max(0.01f, lifetime * (1.0f + random.Range(-lifetimeVariation, lifetimeVariation)));
        if (end_ % kLanes == 0) blocks_.emplace_back();
        Block& block = blocks_[end_ / kLanes];
        const size_t lane = end_ % kLanes;
        block.x[lane] = origin.x;
        block.y[lane] = origin.y;
        block.z[lane] = origin.z;
        block.vx[lane] = velocity.x;
        block.vy[lane] = velocity.y;
        block.vz[lane] = velocity.z;
        block.age[lane] = 0.0f;
        block.lifetime[lane] = life;
        ++end_;
        ++count_;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // The step's fall and damping, worked out once for every particle. An undamped velocity is
    // multiplied by one, which leaves it exactly as it is.
    const float fall = gravity * dt;
    const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    // Every lane moves, empty ones too (they never end), so that each row is one run of the
    // same operations; a particle's own arithmetic is the same as when moved alone.
    Lanes ended{};
    for (Block& block : blocks_) {
        block.age += dt;
        block.vy -= fall;
        block.vx *= keep;
        block.vy *= keep;
        block.vz *= keep;
        block.x += block.vx * dt;
        block.y += block.vy * dt;
        block.z += block.vz * dt;
        ended |= block.age >= block.lifetime;
    }
    if (Sum(ended) != 0) RemoveEnded();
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

int ParticleSystem::Sum(Lanes flags) {
    flags += __builtin_shufflevector(flags, flags, 2, 3, 0, 1);
    flags += __builtin_shufflevector(flags, flags, 1, 0, 3, 2);
    return flags[0];
}

void ParticleSystem::RemoveEnded() {
    const size_t blocks = blocks_.size();
    const size_t lastUsed = end_ - (blocks - 1) * kLanes;  // lanes in use in the last block
    size_t kept = 0;
    bool lastKept = false;
    for (size_t b = 0; b < blocks; ++b) {
        Block& block = blocks_[b];
        const Lanes ended = block.age >= block.lifetime;
        if (const int endedHere = Sum(ended)) {
            // An emptied lane stands still: a velocity left to shrink by drag would go subnormal.
            block.vx = ended ? 0.0f : block.vx;
            block.vy = ended ? 0.0f : block.vy;
            block.vz = ended ? 0.0f : block.vz;
            block.lifetime = ended ? kEmpty : block.lifetime;
            count_ -= size_t(-endedHere);
            if (Sum(block.lifetime != block.lifetime) == -int(kLanes)) continue;  // none left in it
        }
        if (kept != b) blocks_[kept] = block;
        ++kept;
        lastKept = b + 1 == blocks;
    }
    blocks_.erase(blocks_.begin() + std::ptrdiff_t(kept), blocks_.end());
    // Blocks before the last are in use to their last lane.
    end_ = lastKept ? (kept - 1) * kLanes + lastUsed : kept * kLanes;
}

ParticleSystem::Particle ParticleSystem::ParticleList::Iterator::operator*() const {
    const Block& block = (*blocks_)[lane_ / kLanes];
    const size_t lane = lane_ % kLanes;
    Particle particle;
    particle.position = {block.x[lane], block.y[lane], block.z[lane]};
    particle.velocity = {block.vx[lane], block.vy[lane], block.vz[lane]};
    particle.age = block.age[lane];
    particle.lifetime = block.lifetime[lane];
    return particle;
}

void ParticleSystem::Update() {
    if (playing_ || count_ > 0) Simulate(world().deltaTime());
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return color + (endColor - color) * t;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return size + (endSize - size) * t;
}

}  // namespace engine

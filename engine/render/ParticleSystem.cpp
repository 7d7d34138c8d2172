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
    blocks_.reserve((count_ + size_t(burstCount) + kLanes - 1) / kLanes);
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    blocks_.clear();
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
        if (count_ % kLanes == 0) blocks_.emplace_back();
        Block& block = blocks_[count_ / kLanes];
        const size_t lane = count_ % kLanes;
        block.x[lane] = origin.x;
        block.y[lane] = origin.y;
        block.z[lane] = origin.z;
        block.vx[lane] = velocity.x;
        block.vy[lane] = velocity.y;
        block.vz[lane] = velocity.z;
        block.age[lane] = 0.0f;
        block.lifetime[lane] = life;
        ++count_;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // The step's fall and damping, worked out once for every particle. An undamped velocity is
    // multiplied by one, which leaves it exactly as it is.
    const float fall = gravity * dt;
    const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    // Every lane moves, resting ones too (they never end), so that each row is one run of the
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
    // Whether any lane ended: the row's flags folded onto its first lane.
    ended |= __builtin_shufflevector(ended, ended, 2, 3, 0, 1);
    ended |= __builtin_shufflevector(ended, ended, 1, 0, 3, 2);
    if (ended[0]) RemoveEnded();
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

void ParticleSystem::RemoveEnded() {
    const auto ended = [this](size_t i) {
        const Block& block = blocks_[i / kLanes];
        return block.age[i % kLanes] >= block.lifetime[i % kLanes];
    };
    // The particles before the first that ended stay where they are.
    size_t kept = 0;
    while (kept < count_ && !ended(kept)) ++kept;
    for (size_t i = kept + 1; i < count_; ++i) {
        if (ended(i)) continue;
        const Block& from = blocks_[i / kLanes];
        const size_t lane = i % kLanes;
        Block& to = blocks_[kept / kLanes];
        const size_t at = kept % kLanes;
        to.x[at] = from.x[lane];
        to.y[at] = from.y[lane];
        to.z[at] = from.z[lane];
        to.vx[at] = from.vx[lane];
        to.vy[at] = from.vy[lane];
        to.vz[at] = from.vz[lane];
        to.age[at] = from.age[lane];
        to.lifetime[at] = from.lifetime[lane];
        ++kept;
    }
    count_ = kept;
    const size_t blocks = (kept + kLanes - 1) / kLanes;
    blocks_.erase(blocks_.begin() + std::ptrdiff_t(blocks), blocks_.end());
    if (kept % kLanes == 0) return;
    // The freed lanes of the last block come to rest: still, and never ending.
    const Lanes freed = Lanes{0, 1, 2, 3} >= int(kept % kLanes);
    Block& last = blocks_.back();
    last.vx = freed ? 0.0f : last.vx;
    last.vy = freed ? 0.0f : last.vy;
    last.vz = freed ? 0.0f : last.vz;
    last.lifetime = freed ? kNever : last.lifetime;
}

ParticleSystem::Particle ParticleSystem::ParticleList::operator[](size_t index) const {
    const Block& block = (*blocks_)[index / kLanes];
    const size_t lane = index % kLanes;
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

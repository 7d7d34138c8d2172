#pragma once
// A small emitter of round particles, simulated in world space once a frame (scaled time) and
// drawn as circles by sortingOrder with the shapes. Particles leave the object's position in
// directions within `spreadAngle` of its up (+y) axis, slow by `drag`, fall by `gravity`, and
// blend from the start to the end colour and size over their lifetime. Random draws come from
// the world's seeded source, so a run stays a function of its seed.

#include <cstddef>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};  ///< world units
        glm::vec3 velocity{0.0f};  ///< world units per second
        float age = 0.0f;          ///< seconds
        float lifetime = 1.0f;     ///< seconds
    };

private:
    // The live particles sit four to a block, one row of four per field, so that a step works
    // on whole rows at once. Lanes past the last particle hold one at rest that never ends.
    static constexpr size_t kLanes = 4;
    using Row = float __attribute__((vector_size(kLanes * sizeof(float))));
    using Lanes = int __attribute__((vector_size(kLanes * sizeof(int))));  // a row of lane flags
    static constexpr float kNever = std::numeric_limits<float>::infinity();
    struct Block {
        Row x{}, y{}, z{};     // position, world units
        Row vx{}, vy{}, vz{};  // velocity, world units per second
        Row age{};             // seconds
        Row lifetime{kNever, kNever, kNever, kNever};  // seconds
    };

public:
    /// The live particles in emission order, read out one by one as values.
    class ParticleList {
    public:
        class Iterator {
        public:
            Particle operator*() const { return (*list_)[index_]; }
            Iterator& operator++() {
                ++index_;
                return *this;
            }
            bool operator==(const Iterator& other) const { return index_ == other.index_; }

        private:
            friend class ParticleList;
            Iterator(const ParticleList* list, size_t index) : list_(list), index_(index) {}
            const ParticleList* list_;
            size_t index_;
        };
        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, count_}; }
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        Particle operator[](size_t index) const;

    private:
        friend class ParticleSystem;
        ParticleList(const std::vector<Block>& blocks, size_t count) : blocks_(&blocks), count_(count) {}
        const std::vector<Block>* blocks_;
        size_t count_;
    };

    /// Play whenever the component becomes enabled (clearing what was there).
    bool playOnEnable = true;
    /// Keep emitting; otherwise emission ends `duration` seconds after Play.
    bool loop = true;
    float duration = 1.0f;          ///< seconds
    float rate = 10.0f;             ///< particles per second while playing
    int burstCount = 0;             ///< particles emitted at once by Play
    float lifetime = 1.0f;          ///< seconds
    float lifetimeVariation = 0.2f; ///< fraction, lifetimes vary by up to this much either way
    float speed = 2.0f;             ///< world units per second at emission
    float speedVariation = 0.3f;    ///< fraction
    float spreadAngle = 360.0f;     ///< degrees, cone around the object's up axis
    float gravity = 0.0f;           ///< world units per second squared, toward -y
    float drag = 0.0f;              ///< per second, fraction of velocity lost
    float size = 0.2f;              ///< diameter at emission, world units
    float endSize = 0.05f;          ///< diameter at the end of life, world units
    glm::vec4 color{1.0f};          ///< RGBA at emission
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  ///< RGBA at the end of life
    int maxParticles = 200;
    int sortingOrder = 0;

    /// Starts emitting (and emits the burst); restarts a playing system's duration.
    void Play();
    /// Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emitting.
    bool isPlaying() const { return playing_; }
    /// Emitting or still showing particles.
    bool IsAlive() const { return playing_ || count_ > 0; }
    /// Emits `count` particles now.
    void Emit(int count);
    /// Advances by `dt` seconds (Update does it with the frame's scaled time).
    void Simulate(float dt);

    int particleCount() const { return int(count_); }
    ParticleList particles() const { return {blocks_, count_}; }
    /// Colour and diameter of a particle at its current age.
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Closes up the particles whose life is over (order kept) and puts freed lanes at rest.
    void RemoveEnded();

    std::vector<Block> blocks_;  // ceil(count_ / kLanes) of them
    size_t count_ = 0;           // live particles
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace engine

#pragma once
// A small emitter of round particles, simulated in world space once a frame (scaled time) and
// drawn as circles by sortingOrder with the shapes. Particles leave the object's position in
// directions within `spreadAngle` of its up (+y) axis, slow by `drag`, fall by `gravity`, and
// blend from the start to the end colour and size over their lifetime. Random draws come from
// the world's seeded source, so a run stays a function of its seed.

#include <cmath>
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
    // The particles sit four to a block in emission order, one row of four per field, so that a
    // step works on whole rows at once. A lane that holds no particle (one whose particle ended,
    // or past the last) has a NaN lifetime: it never ends and is not listed. An ended particle
    // leaves a hole rather than moving the later ones down; a block with none left goes.
    static constexpr size_t kLanes = 4;
    using Row = float __attribute__((vector_size(kLanes * sizeof(float))));
    using Lanes = int __attribute__((vector_size(kLanes * sizeof(int))));  // a row of lane flags
    static constexpr float kEmpty = std::numeric_limits<float>::quiet_NaN();
    struct Block {
        Row x{}, y{}, z{};     // position, world units
        Row vx{}, vy{}, vz{};  // velocity, world units per second
        Row age{};             // seconds
        Row lifetime{kEmpty, kEmpty, kEmpty, kEmpty};  // seconds
    };

public:
    /// The live particles in emission order, read out one by one as values.
    class ParticleList {
    public:
        class Iterator {
        public:
            Particle operator*() const;
            Iterator& operator++() {
                ++lane_;
                SkipEmpty();
                return *this;
            }
            bool operator==(const Iterator& other) const { return lane_ == other.lane_; }

        private:
            friend class ParticleList;
            Iterator(const std::vector<Block>* blocks, size_t lane, size_t end)
                : blocks_(blocks), lane_(lane), end_(end) {
                SkipEmpty();
            }
            void SkipEmpty() {
                while (lane_ < end_ && std::isnan((*blocks_)[lane_ / kLanes].lifetime[lane_ % kLanes])) ++lane_;
            }
            const std::vector<Block>* blocks_;
            size_t lane_;
            size_t end_;
        };
        Iterator begin() const { return {blocks_, 0, end_}; }
        Iterator end() const { return {blocks_, end_, end_}; }
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }

    private:
        friend class ParticleSystem;
        ParticleList(const std::vector<Block>& blocks, size_t end, size_t count)
            : blocks_(&blocks), end_(end), count_(count) {}
        const std::vector<Block>* blocks_;
        size_t end_;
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
    ParticleList particles() const { return {blocks_, end_, count_}; }
    /// Colour and diameter of a particle at its current age.
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Empties the lanes whose particle's life is over and lets go of blocks left empty.
    void RemoveEnded();
    // The sum of a row's lane flags: minus the number of lanes flagged.
    static int Sum(Lanes flags);

    std::vector<Block> blocks_;  // ceil(end_ / kLanes) of them
    size_t end_ = 0;             // lanes in use, the emptied ones among them
    size_t count_ = 0;           // live particles
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace engine

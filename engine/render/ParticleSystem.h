#pragma once
// A small emitter of round particles, simulated in world space once a frame (scaled time) and
// drawn as circles by sortingOrder with the shapes. Particles leave the object's position in
// directions within `spreadAngle` of its up (+y) axis, slow by `drag`, fall by `gravity`, and
// blend from the start to the end colour and size over their lifetime. Random draws come from
// the world's seeded source, so a run stays a function of its seed.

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
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    /// Emits `count` particles now.
    void Emit(int count);
    /// Advances by `dt` seconds (Update does it with the frame's scaled time).
    void Simulate(float dt);

    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Colour and diameter of a particle at its current age.
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace engine

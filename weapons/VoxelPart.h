#pragma once
// One piece of a voxel model. At the model's start it takes a sprite shadow from the spawn
// service, lying still under it. Explosion sends it off: it greys, its shadow follows it, it
// flies out and up, bounces three times, waits, shrinks away and is destroyed. The model's z is
// its height axis, smaller z higher: the ground lies at larger z and pieces jump toward -z.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class Transform;
}

class VoxelPart : public engine::Component {
public:
    /// Base rate of every flight counter, per second.
    static constexpr float kSpeedy = 1.5f;
    /// Height of every flight's landing point, world units.
    static constexpr float kLandingZ = -0.06f;
    /// Spin rate, degrees per second on each axis at a spin direction of 1.
    static constexpr float kSpinDegrees = 600.0f;
    /// Bounces after the first flight.
    static constexpr int kBounces = 3;
    /// Rate of the final shrink, per second (0.25 s).
    static constexpr float kShrinkSpeed = 4.0f;

    engine::Handle<engine::Transform> shadowTR;  ///< its shadow, set by the spawn service

    /// Asks the spawn service for a shadow of uniform scale `shadowSize`.
    void StartSpesific(float shadowSize);
    /// Starts the flight: x of `explosionForce` scales the distance (world units), y is the first
    /// jump's height (world units); the piece's look becomes `grayMat`.
    void Explosion(glm::vec2 explosionForce, const engine::Material& grayMat);

private:
    engine::Routine Flight(glm::vec2 force);
    /// Turns the piece about its local axes by `spin` x frame time x 600 degrees.
    void Spin(const glm::vec3& spin);
};

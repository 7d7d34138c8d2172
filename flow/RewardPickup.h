#pragma once
// The shared flight of the reward pickups (banknotes, energy points, stars): after the spawn
// service has set banknotValue and targetTR, the pickup optionally scatters and shakes for
// `duration` seconds (or waits in place), then flies to its HUD counter, accelerating toward a
// random top speed between 2 and 8, following the counter if the camera moves, and credits its
// value: money and energy on arrival, stars when the flight starts. Money and energy that arrive
// while the level is lost (its fail panel up or its wall fallen) are not credited.
// Each pickup class gives its look and its credit through Style and the two hooks below.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class RewardPickup : public engine::Component {
public:
    /// Flight counter rate at speed 1, 1/s.
    static constexpr float kFlightRate = 0.75f;
    /// Range of the random top speed of a flight.
    static constexpr float kTopSpeedMin = 2.0f, kTopSpeedMax = 8.0f;
    /// Seconds a pickup without shake waits before it flies (when its class waits).
    static constexpr float kStillWait = 0.5f;

    engine::Handle<engine::Transform> targetTR;       ///< HUD rectangle the pickup flies to
    int banknotValue = 0;                             ///< value credited
    engine::Handle<engine::Transform> spriteTR;       ///< the visible sprite, a child
    engine::Handle<engine::Transform> spriteFollowTR; ///< the jitter anchor, a child
    float _speed = 10.0f;                             ///< rate at which the sprite follows the anchor, 1/s
    float duration = 1.0f;                            ///< seconds of shaking
    float shakePeriod = 0.05f;                        ///< seconds between jitters
    glm::vec2 shakeBond{0.1f, 0.1f};                  ///< jitter half-range in x and y, world units

    /// Returns the pickup to the pool.
    void Despawn();
    /// The world point of the HUD target now, projected through the money manager's camera at
    /// depth 10 / tan(half its vertical field of view); the pickup's own position without one.
    glm::vec3 TargetPoint() const;
    /// The level is lost: its fail panel is up or its wall has fallen.
    static bool LevelLost();

protected:
    struct Style {
        float smallScale = 0.1f;        ///< sprite scale at start with the small flag (0: unchanged)
        float normalScale = 0.2f;       ///< sprite scale at start without it (0: unchanged)
        float smallScatter = 0.15f;     ///< scatter half-range with the small flag, world units
        float normalScatter = 0.35f;    ///< scatter half-range without it
        float scatterSpeed = 6.0f;      ///< scatter rate, 1/s
        bool waitsWithoutShake = true;  ///< without shake: wait 0.5 s (else fly at once)
        float flightScale = 0.2f;       ///< sprite scale reached at arrival (0: unchanged)
    };
    /// Starts the pickup in `style`.
    void Begin(const Style& style, bool shake, bool small);
    /// The flight starts (stars credit here).
    virtual void OnFlightStart() {}
    /// The pickup reached its counter (money and energy credit here).
    virtual void OnArrival() = 0;

private:
    engine::Routine Scatter(float range, float rate);
    engine::Routine Shake();
    engine::Routine Follow();
    engine::Routine WaitThenFly(bool shake);
    engine::Routine Flight();
    Style style_;
};

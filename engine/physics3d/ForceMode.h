#pragma once
// How Rigidbody::AddForce and AddTorque read their argument. Every mode acts once, at the next
// physics step, and is then forgotten; call it again each step for a lasting push.

namespace engine {

enum class ForceMode {
    Force,           ///< newtons (torque: N·m), spread over the next step: Δv = F·dt / m
    Acceleration,    ///< m/s² (torque: degrees/s²) over the next step, whatever the mass: Δv = a·dt
    Impulse,         ///< N·s (torque: N·m·s), all at once: Δv = J / m
    VelocityChange,  ///< m/s (torque: degrees/s), all at once, whatever the mass: Δv = value
};

}  // namespace engine

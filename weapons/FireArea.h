#pragma once
// A pooled patch of fire left by a fire ball. FireStart grows it from nothing in 0.2 s, opens four
// one-frame damage windows 1 s apart, shrinks it in 0.2 s and returns it to the pool (about 4.4 s
// in all). While a window is open, every physics step's trigger-stay report of a collider whose
// object has a damage interface burns it for _damage raised by the fire-ball card percent, shown
// as a critical-style number; so what a window burns depends on the physics steps in its frame.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class FireArea : public engine::Component {
public:
    /// Rate of the growth and of the shrink, 1/s.
    static constexpr float kScaleRate = 5.0f;
    /// Damage windows of one fire.
    static constexpr int kWindows = 4;
    /// Seconds between two windows.
    static constexpr float kWindowGap = 1.0f;

    float _damage = 0.0f;      ///< damage of one burn before the fire-ball bonus, points (template value)
    bool damageActive = true;  ///< a burn may happen while set

    /// Starts the fire sequence (called by the spawn service right after the take).
    void FireStart();
    /// Returns the fire area to the pool.
    void Despawn();

    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    engine::Routine Fire();
};

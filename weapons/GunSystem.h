#pragma once
// Base of every gun (declared with what the battle units call; the guns' fire rules come with
// the weapons work).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HandAttackAnimation;

class GunSystem : public engine::Component {
public:
    /// Per-frame action of the gun; cleared when its unit dies so that it never fires again.
    std::function<void()> OnUpdate;
    /// Damage of one shot, points.
    float prjectileDamage = 0.0f;
    /// Splash radius handed to projectiles; 0 means a single-target hit.
    float explosionRadius = 0.0f;
    /// The gun is the hero's strongest weapon and throws from the hand.
    bool strongestWeapon = false;
    /// The hand that throws the strongest weapon.
    engine::Handle<HandAttackAnimation> handAttackAnimation;

    /// Hooks the gun up and starts its fire timer.
    virtual void GunStart() {}
    /// Stops the gun.
    virtual void GunStop() {}
    /// Fires once at once, bypassing the timer and the run flags.
    virtual void ManuelAttack() {}
};

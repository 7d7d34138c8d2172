#pragma once
// Base of every gun (declared with what the battle units call; the guns' fire rules come with
// the weapons work).

#include <functional>

#include "engine/core/Component.h"

class GunSystem : public engine::Component {
public:
    /// Per-frame action of the gun; cleared when its unit dies so that it never fires again.
    std::function<void()> OnUpdate;
    /// Damage of one shot, points.
    float prjectileDamage = 0.0f;

    /// Hooks the gun up and starts its fire timer.
    virtual void GunStart() {}
    /// Stops the gun.
    virtual void GunStop() {}
};

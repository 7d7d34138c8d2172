#pragma once
// A gun block of the ball arena (declared with what the unit and volley guns call; the arena
// comes later).

#include "engine/core/Component.h"

class ItemGun : public engine::Component {
public:
    /// Replays the block's "attack" animation after one of its gun's shots.
    virtual void AttackAnimation() {}
};

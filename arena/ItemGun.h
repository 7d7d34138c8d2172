#pragma once
// A gun block of the ball arena (declared with what the volley guns call; the block itself comes
// with the arena).

#include "engine/core/Component.h"

class ItemGun : public engine::Component {
public:
    /// Replays the block's attack animation after one of its gun's shots.
    virtual void AttackAnimation() {}
};

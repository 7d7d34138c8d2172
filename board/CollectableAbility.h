#pragma once
// The ability pickup a collected pit piece leaves behind (declared with what the pit pieces call;
// its shots at nearby enemies come with the pickup work).

#include "engine/core/Component.h"

class CollectableAbility : public engine::Component {
public:
    /// Starts the pickup's shots at the enemies around it.
    virtual void AttackAbility() {}
};

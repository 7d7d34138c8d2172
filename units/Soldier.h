#pragma once
// The player's fighting unit. Declared here with what the health, enemy and registry code calls;
// the soldier's behaviour (boosts, conveyor ride, fighting by type) comes with the soldier work.

#include "engine/core/Component.h"

class Soldier : public engine::Component {
public:
    bool soldierAlive = true;  ///< false from death on

    /// Hit flash.
    void SoldierGetDamage();
    /// Death of the soldier.
    void SoldierDeath();
};

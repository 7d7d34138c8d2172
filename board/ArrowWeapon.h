#pragma once
// One arrow of an arrow rain (declared with what the battle registry calls).

#include "engine/core/Component.h"

class Enemy;

class ArrowWeapon : public engine::Component {
public:
    int damage = 0;  ///< damage of this arrow, set by GoEnemy

    /// Flies at `targetEnemy` and hits it for `attackDamage`.
    virtual void GoEnemy(Enemy* targetEnemy, int attackDamage) { damage = attackDamage; }
};

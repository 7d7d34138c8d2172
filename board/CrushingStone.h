#pragma once
// A crushing stone or snowflake ice block (declared with what the battle registry calls).

#include "engine/core/Component.h"

class CrushingStone : public engine::Component {
public:
    int itemLevel = 0;  ///< merge level of the item that fired
    int _damage = 0;    ///< damage per enemy pushed, set by GoEnemy

    /// Drops and rolls through the enemies.
    virtual void GoEnemy(int attackDamage) { _damage = attackDamage; }
};

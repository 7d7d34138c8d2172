#include "units/Soldier.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "units/PlayerManager.h"

void Soldier::SoldierGetDamage() {}

void Soldier::SoldierDeath() {
    if (!soldierAlive) return;
    soldierAlive = false;
    if (PlayerManager* registry = PlayerManager::Instance) {
        std::erase_if(registry->soldierList, [this](const engine::Handle<Soldier>& s) { return !s || s.Get() == this; });
        registry->CheckAreThereSoldier();
    }
    world().Destroy(&gameObject(), 1.5f);
}

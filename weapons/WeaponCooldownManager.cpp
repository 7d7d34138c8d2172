/*
 * Keeps the HUD's cooldown icons in registration order, which WeaponCooldown reads through IndexOf
 * to stagger its entry, and switches their panel on and off.
 */
#include "weapons/WeaponCooldownManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Wiring.h"
#include "weapons/WeaponCooldown.h"

void WeaponCooldownManager::Start() {
    engine::CheckRequired(*this, "WeaponCooldownManager",
                          {{"cooldownPanelGO", cooldownPanelGO}, {"itemIconFirstPosTR", itemIconFirstPosTR}});
}

void WeaponCooldownManager::WeaponInit(WeaponCooldown* weapon) { weaponCooldownList.emplace_back(weapon); }

void WeaponCooldownManager::WeaponListClear() {
    for (const auto& entry : weaponCooldownList)
        if (WeaponCooldown* icon = entry.Get()) world().Destroy(&icon->gameObject());
    weaponCooldownList.clear();
}

// Opening does not restore icons; after a close they have to be registered through WeaponInit
// again.
void WeaponCooldownManager::CooldownPanelOpen() {
    if (engine::GameObject* panel = cooldownPanelGO.Get()) panel->SetActive(true);
}

void WeaponCooldownManager::CooldownPanelClose() {
    WeaponListClear();
    if (engine::GameObject* panel = cooldownPanelGO.Get()) panel->SetActive(false);
}

// An icon destroyed elsewhere keeps its place until the list is cleared, so the indexes behind it
// do not shift.
int WeaponCooldownManager::IndexOf(const WeaponCooldown* weapon) const {
    for (size_t i = 0; i < weaponCooldownList.size(); ++i)
        if (weaponCooldownList[i].Get() == weapon) return int(i);
    return -1;
}

#include "weapons/SupportGunStarter.h"

#include "engine/core/GameObject.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "weapons/GunSystem.h"
#include "weapons/WeaponCooldownManager.h"

void SupportGunStarter::Start() {
    // The level manager has read the stored level before any other start step.
    armed_ = Globals::currentLevelIndex >= firstLevelIndex;
    for (const auto& entry : guns)
        if (GunSystem* gun = entry.Get()) gun->gameObject().SetActive(armed_);
}

void SupportGunStarter::Update() {
    if (!armed_ || started_ || !Globals::gameActive2) return;
    started_ = true;
    if (WeaponCooldownManager* panel = WeaponCooldownManager::Need("SupportGunStarter.Update")) panel->CooldownPanelOpen();
    for (const auto& entry : guns)
        if (GunSystem* gun = entry.Get()) {
            // Only the stop is taken from the events: a GunStart raised for other guns must not
            // start these a second time (each start adds a timer step).
            GameEventSystem::GunStop.Add(gun, &GunSystem::GunStop);
            gun->GunStart();
        }
}

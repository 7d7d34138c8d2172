#pragma once
// The armour gun: each trigger lobs an armour projectile that restores armorRegenAmount points of
// the hero's armour.

#include "weapons/SupportGun.h"

class GunArmor : public SupportGun {
protected:
    void Lob(BulletSpawnManager& spawner, glm::vec3 pos, glm::quat rot, engine::Transform* hero) override;
    const char* Caller() const override { return "GunArmor.AttackSpesific"; }
};

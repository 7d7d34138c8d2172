#pragma once
// The money gun: each trigger lobs a gold projectile that pays banknoteAmount banknotes of
// banknoteValue each where it lands by the hero.

#include "weapons/SupportGun.h"

class GunMoney : public SupportGun {
protected:
    void Lob(BulletSpawnManager& spawner, glm::vec3 pos, glm::quat rot, engine::Transform* hero) override;
    const char* Caller() const override { return "GunMoney.AttackSpesific"; }
};

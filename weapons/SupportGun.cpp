/*
 * Fires one lob at the hero per trigger and restarts the cooldown icon, leaving the kind of lob to
 * the derived class.
 */
#include "weapons/SupportGun.h"

#include "engine/core/Transform.h"
#include "units/Player.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/WeaponCooldown.h"

void SupportGun::AttackSpesific(float cooldown, glm::vec3) {
    const engine::Transform* launch = projectileSpawnPosTR.Get();
    Player* hero = Player::Need(Caller());
    BulletSpawnManager* spawner = BulletSpawnManager::Need(Caller());
    // A missing launch point, hero or spawner skips only the lob; the icon is still triggered.
    if (launch && hero && spawner) Lob(*spawner, launch->position(), launch->rotation(), &hero->transform());
    // An icon destroyed with its panel is simply not filled any more.
    if (WeaponCooldown* icon = currentWeaponCooldown.Get()) icon->CooldownTrigger(cooldown);
}

/*
 * Hands the hero, the projectile numbers and the banknote count and value to the spawner's
 * SpawnGoldProjectile.
 */
#include "weapons/GunMoney.h"

#include "weapons/BulletSpawnManager.h"

void GunMoney::Lob(BulletSpawnManager& spawner, glm::vec3 pos, glm::quat rot, engine::Transform* hero) {
    spawner.SpawnGoldProjectile(this, projectileTR, pos, rot, hero, projectileSpeed, projectileRotationSpeed,
                                banknoteAmount, banknoteValue);
}

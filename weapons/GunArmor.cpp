/*
 * Hands the hero, the gun's projectile numbers and its armour amount to the spawner's SpawnArmor.
 */
#include "weapons/GunArmor.h"

#include "weapons/BulletSpawnManager.h"

void GunArmor::Lob(BulletSpawnManager& spawner, glm::vec3 pos, glm::quat rot, engine::Transform* hero) {
    spawner.SpawnArmor(this, projectileTR, pos, rot, hero, projectileSpeed, projectileRotationSpeed, armorRegenAmount);
}

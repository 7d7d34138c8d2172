#include "board/ArrowWeapon.h"

#include <cmath>

#include "board/StrikeTally.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "units/Enemy.h"
#include "units/IDamageable.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/Projectile.h"

namespace {

constexpr float kLostTargetLife = 0.1f;  // seconds an arrow lingers after its target is gone

// Where an enemy is aimed at: its aim point, or the enemy itself without one.
glm::vec3 AimOf(const Enemy& enemy) {
    const engine::Transform* aim = enemy.projectileTargetTR.Get();
    return aim ? aim->position() : enemy.transform().position();
}

// The z angle that points an object's up axis from `from` at `to`, degrees.
float FaceAngle(glm::vec3 to, glm::vec3 from) { return -engine::mathf::Atan2Deg(to.x - from.x, to.y - from.y); }

}  // namespace

void ArrowWeapon::GoEnemy(Enemy* targetEnemy, int attackDamage) {
    damage = attackDamage;
    StrikeTally::arrows += 1;
    if (!targetEnemy) {
        world().Destroy(&gameObject(), kLostTargetLife);
        return;
    }
    StartRoutine(Flight(engine::Handle<Enemy>(targetEnemy)));
}

engine::Routine ArrowWeapon::Flight(engine::Handle<Enemy> enemy) {
    targetTr = &enemy->transform();
    const glm::vec3 start = transform().position();
    glm::vec3 aim = AimOf(*enemy);
    transform().SetEulerAngles({Projectile::kLaunchTiltX, transform().eulerAngles().y, FaceAngle(aim, start)});
    _isUpdating = false;
    co_await engine::NextFrame{};

    _isUpdating = true;
    float c = 0.0f;
    const float arc = world().random().Range(0.1f, 0.5f);
    while (c < 1.0f && _isUpdating) {
        const float dt = world().deltaTime();
        c = engine::mathf::Clamp01(c + speed * dt);
        // A dead or vanished enemy leaves the aim where it was last seen.
        if (const Enemy* unit = enemy.Get(); unit && unit->enemyAlive) aim = AimOf(*unit);
        glm::vec3 at = engine::mathf::Lerp(start, aim, c);
        at.y += arc * std::sin(engine::mathf::kPi * c);
        transform().SetPosition(at);
        TurnTowardsToTarget(aim, dt);
        co_await engine::NextFrame{};
    }
    ProjectileHitBehaviour(targetTr.Get());
}

void ArrowWeapon::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    rotateCounter += rotationSpeed * deltaTime;
    const float y = transform().eulerAngles().y;
    const float z = targetRotActive ? FaceAngle(targetPos, transform().position()) : rotateCounter;
    const glm::quat wanted = engine::EulerToQuat({0.0f, y, z});
    transform().SetRotation(engine::mathf::RotateTowards(transform().rotation(), wanted, rotationSpeed * deltaTime));
}

void ArrowWeapon::ProjectileHitBehaviour(engine::Transform* targetTR) {
    _isUpdating = false;
    if (!targetTR) {
        world().Destroy(&gameObject(), kLostTargetLife);
        return;
    }
    if (IDamageable* damageable = DamageableOf(targetTR->gameObject())) {
        const Enemy* unit = targetTR->gameObject().GetComponent<Enemy>();
        const bool wasAlive = unit && unit->enemyAlive;
        float dealt = float(damage);
        const bool critical = Projectile::CriticalRoll(&dealt);
        damageable->GetDamage(dealt, &transform(), 0, 0);
        if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
            spawner->DamagePointSpawn(targetTR->position(), int(std::trunc(dealt)), critical, false);
        StrikeTally::hits += 1;
        if (wasAlive && !unit->enemyAlive) StrikeTally::kills += 1;
    }
    // Also an arrow whose target takes no damage goes: it would otherwise stay where it landed.
    world().Destroy(&gameObject());
}

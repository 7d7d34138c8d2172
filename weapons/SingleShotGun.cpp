/*
 * Carries one trigger from the search to the hit. AttackSpesific fills inRangeTargetList,
 * ShootTargets picks from it, and Shoot either launches at once or starts HandThrow, which
 * launches some frames later. Both paths go through Launch, and OverkillGuard runs only when
 * Launch gave back a projectile. The list and targetTr hold handles, so each is checked again
 * wherever the enemy could have gone in the meantime.
 */
#include "weapons/SingleShotGun.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/Globals.h"
#include "handboard/Item.h"
#include "units/Enemy.h"
#include "units/HandAttackAnimation.h"
#include "units/Player.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/Projectile.h"

float SingleShotGun::ShotDamage() const {
    // The two percentages are summed before they are applied, not compounded: a base of 10 with 20
    // and 30 gives 10 + 10 x 50 / 100 = 15.
    return prjectileDamage + prjectileDamage * (Globals::damageUpgradeValue + ExtraDamage()) / 100.0f;
}

glm::vec3 SingleShotGun::RangeOrigin() {
    if (const PlayerController* base = PlayerController::Instance)
        if (const engine::Transform* origin = base->gunRangeStartPosTR.Get()) return origin->position();
    // A scene set-up fault: said once, and the gun ranges from where it is.
    if (!missingOriginLogged_)
        engine::Log::Error("gun '", gameObject().name(), "' has no range origin (PlayerController.gunRangeStartPosTR)");
    missingOriginLogged_ = true;
    return transform().position();
}

glm::quat SingleShotGun::LaunchRotation() const {
    return engine::EulerToQuat({Projectile::kLaunchTiltX, 0.0f, 0.0f});
}

Projectile* SingleShotGun::Launch(engine::Transform* target, float d) {
    BulletSpawnManager* spawner = BulletSpawnManager::Need("SingleShotGun.Launch");
    const engine::Transform* launch = projectileSpawnPosTR.Get();
    if (!spawner || !launch) return nullptr;
    spawner->SpawnCrossBow(this, projectileTR, launch->position(), LaunchRotation(), target, projectileSpeed,
                           projectileRotationSpeed, d, attackRange * Globals::defaultRangeFactor, damageFactor);
    // The projectile is fetched from the spawner by a second call, so keep this directly after the
    // spawn, with nothing in between that could launch another.
    return spawner->LastProjectile();
}

void SingleShotGun::AttackSpesific(float, glm::vec3) {
    // Emptied before the registry check, so a trigger that stops early leaves no targets from the
    // one before.
    inRangeTargetList.clear();
    isThereTarget = false;
    const PlayerManager* registry = PlayerManager::Need("SingleShotGun.AttackSpesific");
    if (!registry) return;
    const glm::vec3 origin = RangeOrigin();
    const float radius = attackRange * Globals::defaultRangeFactor;
    // Collected first: NormalMoveSpeed touches only the enemy, never the list.
    for (const auto& entry : registry->enemyList) {
        Enemy* enemy = entry.Get();
        if (!enemy || !enemy->isTargetable) continue;
        // An enemy exactly on the radius is out. The negated form also skips an enemy whose
        // distance is not a number, which a plain "distance >= radius" test would let in.
        if (!(radius > glm::distance(origin, enemy->transform().position()))) continue;
        inRangeTargetList.emplace_back(&enemy->transform());
        isThereTarget = true;
        enemy->NormalMoveSpeed();
    }
    if (inRangeTargetList.empty()) return;
    ShootTargets();
}

void SingleShotGun::ShootTargets() {
    for (int i = 0; i < bulletCount; ++i) {
        engine::Transform* target = Pick(TakesFarthest());
        // Null means that no entry of the list still exists, so the remaining shots of this
        // trigger are dropped.
        if (!target) return;
        targetTr = target;
        Shoot(target);
    }
}

engine::Transform* SingleShotGun::Pick(bool farthest) const {
    const glm::vec3 from = transform().position();
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : inRangeTargetList) {
        engine::Transform* candidate = entry.Get();
        if (!candidate) continue;
        const float d = glm::distance(from, candidate->position());
        // The first live entry is taken through !best, so the starting bestDistance of 0 is never
        // compared; under the nearest rule no candidate could beat it.
        if (!best || (farthest ? d > bestDistance : d < bestDistance)) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

void SingleShotGun::Shoot(engine::Transform* target) {
    if (Item* item = currentItem.Get()) item->ItemIconTurnTarget(target->position());
    if (!strongestWeapon) {
        if (const Projectile* shot = Launch(target, ShotDamage())) OverkillGuard(target, shot->HitDamage());
        return;
    }
    // The throw spans several frames, so it gets a handle instead of the raw pointer, which could
    // dangle by the time the shot leaves.
    if (strongWeaponProjectileGO) StartRoutine(HandThrow(engine::Handle<engine::Transform>(target)));
}

engine::Routine SingleShotGun::HandThrow(engine::Handle<engine::Transform> target) {
    HandAttackAnimation* hand = handAttackAnimation.Get();
    if (hand) hand->AttackAnimation(target->position());
    const float speed = hand ? hand->_waitingSpeed : kDefaultThrowSpeed;
    // A count that cannot reach 1 (no speed) would hold the throw for ever: it throws at once.
    if (speed > 0.0f && std::isfinite(speed)) {
        float c = 0.0f;
        // At the default speed of 6 and 0.05 s a frame each step adds 0.3, so the count passes 1
        // on the fourth step (1.2) and the throw goes on one frame later.
        while (c < 1.0f) {
            c += speed * world().deltaTime();
            co_await engine::NextFrame{};
        }
    }
    if (!target) co_return;  // gone during the throw: no shot, no pose, the weapon stays in the hand
    // What the shot deals is read now: the projectile may be back in the pool and reused by the
    // end of the wait.
    const Projectile* shot = Launch(target.Get(), ShotDamage());
    const bool launched = shot != nullptr;
    const float dealt = launched ? shot->HitDamage() : 0.0f;
    if (Player* hero = Player::Instance) hero->AttackAnim(target.Get());
    if (engine::GameObject* held = strongWeaponProjectileGO.Get()) {
        held->SetActive(false);
        co_await engine::WaitForSeconds(kHeldHideSeconds);
        // Looked up again because the held object may have been destroyed during the wait; the
        // pointer from before it must not be reused.
        if (engine::GameObject* again = strongWeaponProjectileGO.Get()) again->SetActive(true);
    }
    // The target may have died and gone during the wait.
    if (launched && target) OverkillGuard(target.Get(), dealt);
}

/*
 * Turns one trigger into shots that are each aimed afresh. SearchAndShoot refills
 * inRangeTargetList through SearchTargets, lets ChooseTarget pick from it, launches through the
 * subclass's LaunchShot and then passes the target to OverkillGuard. The order matters: the choice
 * reads the list just rebuilt, and the guard reads the spawner's last projectile, so it has to
 * come after the launch.
 */
#include "weapons/VolleyGun.h"

#include "arena/ItemGun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/Projectile.h"

float VolleyGun::ShotDamage() const { return BonusDamage(float(Globals::cannonExtraDamage)); }

glm::quat VolleyGun::LaunchTilt() { return engine::EulerToQuat({Projectile::kLaunchTiltX, 0.0f, 0.0f}); }

void VolleyGun::AttackSpesific(float, glm::vec3 spawnPos) { StartVolley(spawnPos); }

bool VolleyGun::SearchTargets() {
    inRangeTargetList.clear();
    isThereTarget = false;
    const PlayerController* base = PlayerController::Instance;
    const engine::Transform* anchor = base ? base->gunRangeStartPosTR.Get() : nullptr;
    if (!anchor) {
        // The search runs for every shot, so the flag limits this error to one line per gun;
        // nothing here clears it again.
        if (!missingAnchorLogged_)
            engine::Log::Error("volley gun '", gameObject().name(), "' has no range anchor (gunRangeStartPosTR); it cannot aim");
        missingAnchorLogged_ = true;
        return false;
    }
    const PlayerManager* registry = PlayerManager::Instance;
    if (!registry) return false;
    // Both limits are half-widths and the tests below are strict: a range of 10 with a factor of
    // 0.5 gives 5, so an enemy 4.9 away is taken and one exactly 5 away is not.
    const float reachY = attackRange_Y * Globals::defaultRangeFactor;
    const float reachX = attackRange_X * Globals::defaultRangeFactor;
    const float anchorY = anchor->position().y;
    const float gunX = transform().position().x;
    // A hit or a slow handled by NormalMoveSpeed may not touch the list, but copy to be safe.
    const std::vector<engine::Handle<Enemy>> enemies = registry->enemyList;
    for (const auto& entry : enemies) {
        Enemy* enemy = entry.Get();
        if (!enemy) continue;
        const glm::vec3 at = enemy->transform().position();
        if (std::abs(at.y - anchorY) < reachY && std::abs(at.x - gunX) < reachX && enemy->isTargetable &&
            enemy->enemyAlive) {
            inRangeTargetList.emplace_back(&enemy->transform());
            isThereTarget = true;
            enemy->NormalMoveSpeed();
        }
    }
    return isThereTarget;
}

engine::Transform* VolleyGun::ChooseTarget() {
    const glm::vec3 from = transform().position();
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : inRangeTargetList) {
        engine::Transform* candidate = entry.Get();
        if (!candidate) continue;
        const float distance = glm::distance(candidate->position(), from);
        // Testing best first lets any first candidate in, whatever bestDistance holds. The strict
        // comparison keeps the earlier of equals: distances 5, 3, 3 pick the second entry.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

glm::vec3 VolleyGun::PassByPoint(int shot, glm::vec3 from) const {
    // No pass-by points (a set-up fault) or a point gone: the first leg ends where it starts.
    if (projectileSpawnPosListTR.empty()) return from;
    // With three points, shots 0 to 4 pass points 0, 1, 2, 0, 1. The empty check above also keeps
    // the modulo from dividing by zero.
    const engine::Transform* point = projectileSpawnPosListTR[size_t(shot) % projectileSpawnPosListTR.size()].Get();
    return point ? point->position() : from;
}

void VolleyGun::SearchAndShoot(int shot, glm::vec3 from) {
    if (!SearchTargets()) return;
    engine::Transform* target = ChooseTarget();
    if (!target) return;
    targetTr = target;
    BulletSpawnManager* spawner = BulletSpawnManager::Need("VolleyGun.AttackSpesific");
    if (!spawner) return;
    LaunchShot(*spawner, from, PassByPoint(shot, from), target, ShotDamage());
    OverkillGuard(target);
    if (ItemGun* block = itemGun.Get()) block->AttackAnimation();
}

void VolleyGun::OverkillGuard(engine::Transform* target) {
    const BulletSpawnManager* spawner = BulletSpawnManager::Instance;
    const Projectile* shot = spawner ? spawner->LastProjectile() : nullptr;
    // The damage comes from the projectile itself, not from ShotDamage. The GunSystem qualifier is
    // needed because this class's one-argument OverkillGuard hides the base's.
    if (shot) GunSystem::OverkillGuard(target, shot->HitDamage());  // nothing launched: nobody is doomed
}

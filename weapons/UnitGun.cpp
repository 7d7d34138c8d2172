/*
 * Supplies the shared steps of a unit's trigger: radius, damage, launch point, a volley spread
 * over frames, and the circle search. StartVolley runs Volley, which calls the derived class's
 * SearchAndShoot once a frame. Each search overwrites the same member lists, so overlapping
 * volleys share them.
 */
#include "weapons/UnitGun.h"

#include "engine/core/Transform.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"

float UnitGun::RangeRadius() const { return attackRange * Globals::defaultRangeFactor; }

float UnitGun::BonusDamage(float extraPercent) const {
    // The percentages add up before they are applied: a base of 20 with 10 and 15 gives 20 + 20 x
    // 25 / 100 = 25.
    return prjectileDamage + prjectileDamage * (Globals::damageUpgradeValue + extraPercent) / 100.0f;
}

glm::vec3 UnitGun::LaunchPosition() const {
    if (const engine::Transform* launch = projectileSpawnPosTR.Get()) return launch->position();
    return transform().position();
}

void UnitGun::StartVolley(glm::vec3 from) {
    // Volleys may overlap: each is a routine of its own.
    if (bulletCount > 0) StartRoutine(Volley(from));
}

engine::Routine UnitGun::Volley(glm::vec3 from) {
    for (int shot = 0; shot < bulletCount; ++shot) {
        SearchAndShoot(shot, from);
        co_await engine::NextFrame{};
    }
}

// The returned reference is to a member that the next call refills, and it holds raw pointers, so
// use it at once and do not keep it across frames.
const std::vector<Enemy*>& UnitGun::EnemiesInCircle(bool targetsOnly) {
    inRangeTargetList.clear();
    found_.clear();
    foundDistances_.clear();
    const PlayerManager* registry = PlayerManager::Instance;
    if (!registry) return found_;
    const glm::vec3 here = transform().position();
    const float radius = RangeRadius();
    for (const auto& entry : registry->enemyList) {
        Enemy* enemy = entry.Get();
        if (!enemy || (targetsOnly && (!enemy->isTargetable || !enemy->enemyAlive))) continue;
        const float distance = glm::distance(enemy->transform().position(), here);
        if (!(distance < radius)) continue;
        // The three lists grow together, so one index means the same enemy in each; a filter added
        // later must come before this line.
        inRangeTargetList.emplace_back(&enemy->transform());
        found_.push_back(enemy);
        foundDistances_.push_back(distance);
        enemy->NormalMoveSpeed();
    }
    return found_;
}

// The per-level numbers of every board item, merge levels 0 to 2. A level-0 guard beats a
// first-level bird or chicken on its own; two merged guards and a booster hold the first level.

#include "content/board/BoardItems.h"

namespace content {

namespace {

/// Level 0 of a soldier and the growth of health and damage per merge.
SpawnersData MakeData() {
    SpawnersData data;
    auto soldier = [](std::vector<SpawnerStruct>& table, SpawnerStruct base, float grow) {
        for (int level = 0; level <= 2; ++level) {
            SpawnerStruct row = base;
            const float f = 1.0f + grow * float(level);
            row.maxHealth = base.maxHealth * f;
            row.attackDamage = int(float(base.attackDamage) * f + 0.5f);
            row.spawnCooldown = base.spawnCooldown * (1.0f - 0.12f * float(level));
            row.attackSpeed = base.attackSpeed * (1.0f + 0.1f * float(level));
            row.multiBulletCount = base.multiBulletCount + (base.multiBulletCount > 1 ? level : 0);
            table.push_back(row);
        }
    };
    //                                cooldown health dmg  range  speed  move  area  bullets
    soldier(data.soldierStandard, {3.0f, 40.0f, 8, 0.6f, 1.0f, 1.2f, 0.0f, 1}, 0.9f);
    soldier(data.soldierSword, {3.0f, 45.0f, 10, 0.6f, 1.1f, 1.2f, 0.0f, 1}, 0.9f);
    soldier(data.soldierAxe, {3.4f, 55.0f, 13, 0.6f, 0.8f, 1.0f, 0.0f, 1}, 0.9f);
    soldier(data.soldierShield, {3.6f, 90.0f, 5, 0.6f, 0.8f, 0.9f, 0.0f, 1}, 0.9f);
    soldier(data.soldierBomb, {4.0f, 30.0f, 20, 0.6f, 0.5f, 1.3f, 0.8f, 1}, 0.8f);
    soldier(data.soldierSpear, {3.2f, 45.0f, 11, 1.0f, 0.9f, 1.1f, 0.0f, 1}, 0.9f);
    soldier(data.soldierGurz, {3.6f, 60.0f, 14, 0.7f, 0.7f, 1.0f, 0.0f, 1}, 0.9f);
    soldier(data.soldierHammer, {3.8f, 65.0f, 12, 0.6f, 0.7f, 0.9f, 0.7f, 1}, 0.9f);
    soldier(data.soldierArrow, {3.2f, 30.0f, 7, 3.0f, 1.0f, 1.1f, 0.0f, 1}, 0.8f);
    soldier(data.soldierStone, {3.4f, 35.0f, 9, 2.5f, 0.8f, 1.0f, 0.5f, 1}, 0.8f);
    soldier(data.soldierWizard, {3.8f, 30.0f, 10, 3.0f, 0.8f, 1.0f, 0.6f, 2}, 0.8f);
    soldier(data.soldierShaman, {3.8f, 35.0f, 8, 2.5f, 0.9f, 1.0f, 0.6f, 2}, 0.8f);
    soldier(data.soldierIceWizard, {4.0f, 30.0f, 8, 3.0f, 0.8f, 1.0f, 0.6f, 2}, 0.8f);

    data.healthBooster = {{1.10f, 3.0f}, {1.20f, 2.6f}, {1.35f, 2.2f}};
    data.damageBooster = {{1.10f, 3.0f}, {1.20f, 2.6f}, {1.35f, 2.2f}};
    data.attackSpeedBooster = {{1.10f, 3.0f}, {1.15f, 2.6f}, {1.25f, 2.2f}};
    data.coinEarner = {{1, 3.0f}, {2, 2.6f}, {3, 2.2f}};
    data.cloner = {{1, 5.0f}, {1, 4.0f}, {2, 3.5f}};
    // Weapon items (one on the board at a time): an arrow of a level-0 rain fells a standard
    // bird or chicken of the first levels, a level-0 stone most standard kinds of the third.
    //                     cooldown arrows damage freeze
    data.arrowRain = {{5.0f, 4, 20, 0.0f}, {4.5f, 6, 30, 0.0f}, {4.0f, 8, 42, 0.0f}};
    data.crushinStone = {{7.0f, 0, 35, 0.0f}, {6.0f, 0, 55, 0.0f}, {5.0f, 0, 80, 0.0f}};
    data.snowFlake = {{8.0f, 0, 0, 2.5f}, {7.0f, 0, 0, 3.5f}, {6.0f, 0, 0, 4.5f}};
    return data;
}

}  // namespace

const SpawnersData& BoardSpawnersData() {
    static const SpawnersData data = MakeData();
    return data;
}

}  // namespace content

// The ranged enemy's gun: the nearest living soldier in its rectangle, or else the wall while it
// stands and its aim point is within reach, measured along the field as the player sees it; and
// the elite enemies whose templates carry it, shooting soldiers and the wall.

#include <gtest/gtest.h>

#include "content/units/EnemyTemplates.h"
#include "content/weapons/WeaponTemplates.h"
#include "flow/Globals.h"
#include "tests/weapons/UnitGunTestWorld.h"
#include "units/PlayerStates.h"
#include "weapons/EnemyGun.h"
#include "weapons/EnemyProjectile.h"

using unitguntest::UnitGunTestWorld;

namespace {

class RangedEnemyGun : public UnitGunTestWorld {
protected:
    /// An enemy gun at the origin: rectangle 2 up and down, 1 across (2.5 and 1.25 with the
    /// range factor), damage 4.
    EnemyGun* MakeEnemyGun() {
        EnemyGun* gun = Gun<EnemyGun>();
        gun->projectileTR = content::kEnemyShotTemplate;
        gun->attackRange_Y = 2.0f;
        gun->attackRange_X = 1.0f;
        gun->attackRange = 3.0f;
        gun->prjectileDamage = 4.0f;
        gun->projectileSpeed = 2.0f;
        return gun;
    }
    /// The one shot of a manual trigger (nullptr when the gun shot nothing).
    const unitguntest::ShotRecord* Fire(EnemyGun* gun) {
        recorder->launches.clear();
        gun->ManuelAttack();
        return recorder->launches.empty() ? nullptr : &recorder->launches.front();
    }
};

}  // namespace

TEST_F(RangedEnemyGun, TheNearestLivingSoldierInItsRectangleWinsOverTheWall) {
    WallAt({0.0f, -2.0f, 0.0f}, {0.0f, -2.0f, 0.0f});  // in reach of a wall shot
    EnemyGun* gun = MakeEnemyGun();
    Soldier* far = ListedSoldier({0.0f, -2.4f, 0.0f});
    Soldier* near = ListedSoldier({1.0f, -1.0f, 0.0f});
    Soldier* fallen = ListedSoldier({0.0f, -0.5f, 0.0f});
    fallen->soldierAlive = false;
    ListedSoldier({1.3f, 0.0f, 0.0f});  // beyond 1.25 across
    const unitguntest::ShotRecord* shot = Fire(gun);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->target, &near->transform());
    EXPECT_FALSE(shot->flag) << "a soldier shot";
    EXPECT_EQ(gun->inRangeTargetList.size(), 2u);
    const auto* flying = LastTaken<EnemyProjectile>();
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->soldier.Get(), near);
    EXPECT_FALSE(flying->wallAttackActive);
    near->soldierAlive = false;
    EXPECT_EQ(Fire(gun)->target, &far->transform()) << "the next living soldier";
}

TEST_F(RangedEnemyGun, WithNoSoldierNearItShootsTheWallOnlyWhileTheWallStandsWithinItsReach) {
    const struct {
        const char* what;
        float aimOffset;  // the wall's aim point below the gun
        bool fallen;
        bool wallShot;
    } cases[] = {
        {"aim point within reach", 2.49f, false, true},
        {"aim point exactly at the reach", 2.5f, false, false},
        {"the wall has fallen", 1.0f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerController* wallBase = WallAt({0.0f, -3.0f, 0.0f}, {0.0f, -c.aimOffset, 0.0f});
        if (c.fallen) wallBase->currentBehaviour = PlayerStates::dead;
        EnemyGun* gun = MakeEnemyGun();
        const unitguntest::ShotRecord* shot = Fire(gun);
        ASSERT_EQ(shot != nullptr, c.wallShot);
        if (shot) {
            EXPECT_EQ(shot->target, &wallBase->transform()) << "the wall shot aims at the base itself";
            EXPECT_TRUE(shot->flag);
            const auto* flying = LastTaken<EnemyProjectile>();
            EXPECT_TRUE(flying->wallAttackActive);
            EXPECT_FALSE(flying->soldier) << "the base carries no soldier";
        }
        world->Destroy(&wallBase->gameObject());
        world->Destroy(&gun->gameObject());
        Run(2.0f);
    }
}

TEST_F(RangedEnemyGun, ItsRectangleRunsAlongTheFieldAsTheFieldCameraShowsIt) {
    // The field camera turned a quarter: screen up is world +x, screen right world -y. A soldier
    // 2 units down the screen is within the rectangle's 2.5 of reach up and down; one 2 units to
    // the side is not (1.25 across).
    TurnFieldCamera();
    EnemyGun* gun = MakeEnemyGun();
    Soldier* aside = ListedSoldier({0.0f, -2.0f, 0.0f});
    Soldier* below = ListedSoldier({-2.0f, 0.0f, 0.0f});
    const unitguntest::ShotRecord* shot = Fire(gun);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->target, &below->transform());
    EXPECT_EQ(gun->inRangeTargetList.size(), 1u);
    world->Destroy(&below->gameObject());
    Frames(1);
    EXPECT_FALSE(Fire(gun)) << "the soldier to the side is out of its rectangle";
    (void)aside;
}

TEST_F(RangedEnemyGun, ThePlayersDamageCardAndCannonUpgradeRaiseTheEnemyShotsToo) {
    Globals::damageUpgradeValue = 50.0f;
    Globals::cannonExtraDamage = 25;
    Soldier* soldier = ListedSoldier({0.0f, -1.0f, 0.0f});
    const unitguntest::ShotRecord* shot = Fire(MakeEnemyGun());
    ASSERT_TRUE(shot);
    EXPECT_FLOAT_EQ(shot->damage, 7.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(HealthOf(soldier), 93.0f);
}

TEST_F(RangedEnemyGun, AnEliteFromItsTemplateShootsTheSoldierInFrontOfItThenTheWall) {
    WallAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 100.0f);
    engine::GameObject* made = world->Instantiate(EnemyTemplateName(EnemyType::Duck_Elite), glm::vec3(0.0f, 2.5f, 0.0f));
    Enemy* elite = made->GetComponent<Enemy>();
    elite->byBoss = true;  // it stands where it is put
    elite->GetComponent<AIHealthController>()->maxHealth = 100.0f;
    registry->AddEnemyList(elite);
    ASSERT_TRUE(elite->_gunSystem);
    Soldier* soldier = ListedSoldier({0.0f, 1.0f, 0.0f}, SpawnerType::SoldierStandard, 5.0f);
    Run(6.0f);
    EXPECT_FALSE(soldier->soldierAlive) << "its shots killed the soldier";
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f) << "the wall is spared while a soldier is near";
    Run(6.0f);
    EXPECT_LT(wall->currentHealth, 100.0f) << "then its shots hit the wall";
}

// The ranged soldier's gun: volleys one shot a frame, the first at the nearest enemy of its circle
// and the rest at random ones, the damage bonuses, the overkill guard with the damage the shot
// carries, and the soldier kinds whose templates arm it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Pool.h"
#include "flow/Globals.h"
#include "tests/units/SoldierTestWorld.h"
#include "tests/weapons/UnitGunTestWorld.h"
#include "weapons/BoneProjectileMelee.h"
#include "weapons/GunRange.h"
#include "weapons/SlingProjectile.h"
#include "weapons/SpearProjectile.h"
#include "weapons/StoneProjectile.h"
#include "weapons/TorchProjectile.h"

using unitguntest::UnitGunTestWorld;

namespace {

// Guns here stand at the origin, so an enemy's distance is just the length of its position, and a
// range of 4 reaches 4 x 1.25 = 5 with the range factor.
class RangedGun : public UnitGunTestWorld {
protected:
    /// A soldier's gun at the origin throwing stones, with range 4 (5 with the range factor).
    GunRange* StoneGun(int bullets = 1, float damage = 10.0f) {
        // The numbers are plain fields that ManuelAttack reads when it fires, so a test may still
        // change one on the returned gun, as the range and projectile cases below do.
        GunRange* gun = Gun<GunRange>();
        gun->projectileTR = content::kStoneTemplate;
        gun->attackRange = 4.0f;
        gun->bulletCount = bullets;
        gun->prjectileDamage = damage;
        gun->projectileSpeed = 2.0f;
        return gun;
    }
};

}  // namespace

// The first pick is certain and the later ones are random, so only the first target is compared
// exactly. The others need only belong to the circle, and one enemy may be picked twice.
TEST_F(RangedGun, AVolleyShootsTheNearestFirstAndRandomEnemiesOfItsCircleOneFrameApart) {
    // The gun writes its "Range Attack" line at debug level, so the level and the capture must
    // both be in place before the volley for the count at the end to work.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    const engine::LogCapture debug;
    Enemy* far = Standing({4.0f, 0.0f, 0.0f});
    Enemy* near = Standing({0.0f, 2.0f, 0.0f});
    Enemy* middle = Standing({0.0f, -3.0f, 0.0f});
    Enemy* outside = Standing({5.0f, 0.0f, 0.0f});  // exactly on the circle: out
    Frames(1);  // the enemies start (at their normal speed)
    // Set after the start frame, which would put the current speed back to normal. Two different
    // values make the reset by the search visible.
    for (Enemy* enemy : {far, near, middle, outside}) {
        enemy->currentMoveSpeed = 0.1f;
        enemy->normalMoveSpeed = 0.7f;
    }
    GunRange* gun = StoneGun(3);
    gun->ManuelAttack();
    // The first shot leaves inside ManuelAttack, so two frames finish the volley and the third
    // would show a shot too many.
    Frames(3);
    const std::vector<unitguntest::ShotRecord>& shots = recorder->launches;
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].target, &near->transform()) << "the first shot takes the nearest";
    std::set<engine::Transform*> circle = {&far->transform(), &near->transform(), &middle->transform()};
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(circle.count(shots[i].target)) << "every shot goes to an enemy inside the circle";
        EXPECT_EQ(shots[i].frame, shots[0].frame + i) << "one shot a frame";
        EXPECT_EQ(shots[i].range, 5.0f) << "the range with its factor goes to the projectile";
    }
    // Being found by a search is enough to lose a slow-down; the enemy need not be the one shot
    // at. The one on the circle is never found and keeps its 0.1.
    for (Enemy* enemy : {far, near, middle}) EXPECT_FLOAT_EQ(enemy->currentMoveSpeed, 0.7f) << "speed reset";
    EXPECT_FLOAT_EQ(outside->currentMoveSpeed, 0.1f);
    int lines = 0;
    for (const std::string& text : debug.Texts(engine::LogLevel::Debug)) lines += text == "Range Attack";
    // Three searches that each find three enemies give 3 x 3 = 9, so no shot of the volley hid an
    // enemy from the next search.
    EXPECT_EQ(lines, 9) << "one line per enemy found, per shot";
}

// The comparison is strict: with a reach of 5, an enemy at 4.9 is shot and one at 5.0 is not. It
// also makes a gun of range 0 harmless, since a distance of 0 is not less than 0.
TEST_F(RangedGun, OnlyLivingTargetableEnemiesStrictlyInsideTheCircleAreShot) {
    const struct {
        const char* what;
        float range, distance;
        bool targetable, alive;
        bool shot;
    } cases[] = {
        {"inside", 4.0f, 4.9f, true, true, true},
        {"on the circle", 4.0f, 5.0f, true, true, false},
        {"marked as doomed", 4.0f, 1.0f, false, true, false},
        {"dead", 4.0f, 1.0f, true, false, false},
        {"a gun of range 0", 0.0f, 0.0f, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* enemy = Standing({c.distance, 0.0f, 0.0f});
        enemy->isTargetable = c.targetable;
        enemy->enemyAlive = c.alive;
        GunRange* gun = StoneGun();
        gun->attackRange = c.range;
        // The recorder lives through all cases, so the launches of the case before must go first.
        recorder->launches.clear();
        gun->ManuelAttack();
        EXPECT_EQ(recorder->launches.size(), c.shot ? 1u : 0u);
        EXPECT_EQ(gun->isThereTarget, c.shot);
        // Enemy and gun both go, and the second that follows outlasts a stone's flight of 1 / 2 =
        // 0.5 s, so nothing of this case reaches the next.
        world->Destroy(&enemy->gameObject());
        world->Destroy(&gun->gameObject());
        Run(1.0f);
    }
}

// The two bonuses are percentages that are added together before they are applied: 10 + 10 x (20 +
// 5) / 100 = 12.5. Applied one after the other they would give 12.6.
TEST_F(RangedGun, TheDamageCardAndTheCannonUpgradeRaiseTheDamageTheThrowDeals) {
    Globals::damageUpgradeValue = 20.0f;
    Globals::cannonExtraDamage = 5;
    Enemy* enemy = Standing({2.0f, 0.0f, 0.0f}, 100.0f);
    StoneGun(1, 10.0f)->ManuelAttack();
    ASSERT_EQ(recorder->launches.size(), 1u);
    EXPECT_FLOAT_EQ(recorder->launches[0].damage, 12.5f);
    // At speed 2 the stone lands after 0.5 s, so the raised damage is also seen arriving: 100 -
    // 12.5 = 87.5.
    Run(1.0f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 87.5f);
}

TEST_F(RangedGun, TheOverkillGuardComparesTheDamageTheShotCarriesNotTheTemplates) {
    // The stone template carries no damage of its own (0), so the guard on the template's damage
    // would never mark anything, and a template with a large damage would mark survivors.
    const struct {
        float damage, health;
        bool doomed;
    } cases[] = {
        {12.0f, 11.5f, true},   // the shot will kill: no other gun aims at it
        {12.0f, 12.0f, false},  // equal leaves it targetable
        {5.0f, 50.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "damage " << c.damage << " health " << c.health);
        Enemy* enemy = Standing({2.0f, 0.0f, 0.0f}, c.health);
        GunRange* gun = StoneGun(1, c.damage);
        gun->ManuelAttack();
        // Read before any frame runs: the mark has to be set at launch, while the stone is still
        // in the air, or a second gun could waste a shot on the same enemy.
        EXPECT_EQ(enemy->isTargetable, !c.doomed);
        world->Destroy(&enemy->gameObject());
        world->Destroy(&gun->gameObject());
        Run(1.0f);
    }
}

// The 50 damage is far above the 5 health, so the enemy would be marked if the guard ran without
// asking whether a projectile was really launched.
TEST_F(RangedGun, AGunWhoseShotCannotBeLaunchedMarksNoEnemyAsDoomed) {
    ExpectError("unknown template \"no such projectile\"");
    ExpectError("spawn service: template 'no such projectile' is unknown or unset");
    Enemy* enemy = Standing({2.0f, 0.0f, 0.0f}, 5.0f);
    GunRange* gun = StoneGun(1, 50.0f);
    gun->projectileTR = "no such projectile";
    gun->ManuelAttack();
    EXPECT_TRUE(enemy->isTargetable) << "nothing flies at it, so other guns must still see it";
}

namespace {
// Soldiers come from their own templates here, so the gun's set-up is tested as the game makes it
// and not as StoneGun fills it.
class SoldierGuns : public unitstest::SoldierTestWorld {};
}  // namespace

TEST_F(SoldierGuns, EachShootingKindThrowsItsOwnProjectileAndItsShotsKillAnEnemy) {
    // This world is not the recording one, so a plain spawn service is made and given the effect
    // templates the soldiers' guns throw.
    auto* spawnService = world->CreateObject("SpawnService")->AddComponent<BulletSpawnManager>();
    content::UseEffectTemplates(*spawnService);
    const struct {
        SpawnerType type;
        const char* projectile;
        bool ice;
    } cases[] = {
        {SpawnerType::SoldierArrow, content::kSpearTemplate, false},
        {SpawnerType::SoldierStone, content::kStoneTemplate, false},
        {SpawnerType::SoldierWizard, content::kTorchTemplate, false},
        {SpawnerType::SoldierIceWizard, content::kSlingTemplate, true},
        {SpawnerType::SoldierGurz, content::kBoneMeleeTemplate, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projectile);
        Soldier* soldier = Fielded(MakeSoldier(c.type, {0.0f, 0.0f, 0.0f}));
        ASSERT_TRUE(soldier->_gunRange);
        EXPECT_EQ(soldier->_gunRange->projectileTR.name, c.projectile);
        EXPECT_EQ(soldier->_gunRange->icedActive, c.ice);
        Enemy* enemy = StandingEnemy({0.6f, 0.0f, 0.0f}, 20.0f);
        bool thrown = false;
        // The throw is looked for on every check and kept in a flag, because a projectile is out
        // of the pool only while it flies and may be back by the time the enemy dies.
        const bool killed = RunUntil(
            [&] {
                // The name alone proves nothing, since a pooled object still exists while it waits
                // unused; it must also be spawned at that moment.
                for (engine::GameObject* object : world->Objects())
                    thrown |= object->name() == c.projectile && engine::Pool::Get().IsSpawned(object);
                return !enemy->enemyAlive;
            },
            15.0f);
        EXPECT_TRUE(thrown) << "its gun throws its kind's projectile";
        EXPECT_TRUE(killed) << "and the shots kill the enemy";
        // The soldier goes first so that its gun starts no more throws, and the two seconds let
        // those in the air end before the next kind is tried.
        world->Destroy(&soldier->gameObject());
        Run(2.0f);
    }
}

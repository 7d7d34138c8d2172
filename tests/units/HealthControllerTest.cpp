/*
 * Checks how hits, armour and heals change a unit's health, and what a death does to the registry,
 * the guns and the health bar. Most tests build a standing enemy, step one frame so it has
 * started, then call its health controller directly and read the results. Tests that deal damage
 * make a registry first, because a death takes the enemy out of it. The remaining tests cover
 * `DamageableOf`, whose answer depends on component order, across enemy and soldier templates and
 * the wall of the main scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/SpawnerType.h"
#include "content/units/SoldierTemplates.h"
#include "engine/core/GameObject.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/AIHealthController.h"
#include "units/HealthBar.h"
#include "units/SoldierHealthController.h"
#include "units/IDamageable.h"
#include "units/Target.h"
#include "weapons/GunSystem.h"

using unitstest::UnitsTestWorld;

namespace {

// A gun with no shot of its own.
struct IdleGun final : GunSystem {
    void AttackSpesific(float, glm::vec3) override {}
};

class HealthRules : public UnitsTestWorld {
protected:
    /// A standing enemy (no walk) with `health`, started.
    Enemy* StandingEnemy(float health) {
        Enemy* enemy = MakeEnemy({5.0f, 0.0f, 0.0f}, health);
        // Set before the frame that starts the enemy, which was given no follow position to walk
        // to.
        enemy->byBoss = true;
        Frames(1);
        return enemy;
    }
    static AIHealthController& HealthOf(Enemy* enemy) { return *enemy->GetComponent<AIHealthController>(); }
};

struct ArmorCase {
    float armor, hit, armorAfter, healthAfter;
    bool dead;
};

}  // namespace

TEST_F(HealthRules, ArmourTakesOnlyHitsSmallerThanItAndOtherwiseEmptiesWithTheWholeHitOnHealth) {
    // A hit of 9 on 10 armour leaves 1 and spares the health. A hit of 10 is not smaller, so the
    // armour empties and health still loses the full 10. A hit of 15 costs 15 health, not the 5
    // left over. In the last row 60 on 50 stops at zero.
    const ArmorCase cases[] = {
        {10, 9, 1, 50, false},
        {10, 10, 0, 40, false},
        {10, 15, 0, 35, false},
        {0, 60, 0, 0, true},
    };
    MakeRegistry();
    for (const ArmorCase& c : cases) {
        Enemy* enemy = StandingEnemy(50.0f);
        AIHealthController& health = HealthOf(enemy);
        health.currentArmor = c.armor;
        health.GetDamage(c.hit, nullptr, 0, 0);
        EXPECT_FLOAT_EQ(health.currentArmor, c.armorAfter) << "armour " << c.armor << " hit " << c.hit;
        EXPECT_FLOAT_EQ(health.currentHealth, c.healthAfter) << "armour " << c.armor << " hit " << c.hit;
        EXPECT_EQ(health.alive, !c.dead);
        EXPECT_EQ(enemy->enemyAlive, !c.dead);
    }
}

TEST_F(HealthRules, AHurtMarksTheEnemyTargetableAndADeadUnitIgnoresLaterHits) {
    PlayerManager* registry = MakeRegistry();
    Enemy* enemy = StandingEnemy(30.0f);
    registry->AddEnemyList(enemy);
    AIHealthController& health = HealthOf(enemy);
    // Cleared after the start frame, so the true value checked below can only come from the hit.
    enemy->isTargetable = false;
    health.GetDamage(10.0f, nullptr, 0, 0);
    EXPECT_TRUE(enemy->isTargetable);
    EXPECT_FLOAT_EQ(health.currentHealth, 20.0f);

    health.GetDamage(25.0f, nullptr, 0, 0);
    EXPECT_FALSE(health.alive);
    // Read after the kill, so the comparison sees just the hit on the dead unit.
    const int kills = Globals::killCounter;
    health.GetDamage(25.0f, nullptr, 0, 0);
    EXPECT_FLOAT_EQ(health.currentHealth, 0.0f);
    EXPECT_EQ(Globals::killCounter, kills);
}

TEST_F(HealthRules, AKillWithoutAnAttackerStillTakesTheEnemyOutOfTheRegistry) {
    PlayerManager* registry = MakeRegistry();
    Enemy* enemy = StandingEnemy(10.0f);
    registry->AddEnemyList(enemy);
    registry->currentEnemyCount = 1;
    // The null attacker is the point here: removal from the list and the lowered count must not
    // depend on knowing who struck.
    HealthOf(enemy).GetDamage(50.0f, nullptr, 0, 0);
    EXPECT_TRUE(registry->enemyList.empty());
    EXPECT_EQ(registry->currentEnemyCount, 0);
}

TEST_F(HealthRules, HealsAddAPercentOfTheMaximumAndStopExactlyAtIt) {
    Enemy* enemy = StandingEnemy(200.0f);
    AIHealthController& health = HealthOf(enemy);
    health.currentHealth = 150.0f;
    // 10 percent of the maximum of 200 adds 20, giving 170. The next 30 percent would add 60 and
    // reach 230, so it stops at 200.
    health.HealthRegen(10.0f);
    EXPECT_FLOAT_EQ(health.currentHealth, 170.0f);
    health.HealthRegen(30.0f);
    EXPECT_FLOAT_EQ(health.currentHealth, 200.0f);
    // Armour is added as a plain amount, not a percentage: 7.5 + 2.5 = 10.
    health.ArmorRegen(7.5f);
    health.ArmorRegen(2.5f);
    EXPECT_FLOAT_EQ(health.currentArmor, 10.0f);
}

TEST_F(HealthRules, TheDamageInterfaceIsTheFirstComponentImplementingIt) {
    engine::GameObject* markedFirst = world->CreateObject("MarkedFirst");
    Target* target = markedFirst->AddComponent<Target>();
    markedFirst->AddComponent<AIHealthController>();
    // Whichever component was added first takes the hit. A template that adds `Target` ahead of
    // its health controller would therefore absorb damage without losing health, which the next
    // test rules out for the unit templates.
    EXPECT_EQ(DamageableOf(*markedFirst), static_cast<IDamageable*>(target)) << "the marker answers, with no effect";

    engine::GameObject* healthFirst = world->CreateObject("HealthFirst");
    auto* health = healthFirst->AddComponent<AIHealthController>();
    healthFirst->AddComponent<Target>();
    EXPECT_EQ(DamageableOf(*healthFirst), static_cast<IDamageable*>(health));
    EXPECT_EQ(DamageableOf(*world->CreateObject("Nothing")), nullptr);
}

TEST_F(HealthRules, EveryUnitTemplateAndTheMainScenesWallAnswerHitsWithTheirHealth) {
    for (int type = 0; type < kEnemyTypeCount; ++type) {
        Enemy* enemy = MakeEnemy({5.0f, 0.0f, 0.0f}, 40.0f, EnemyType(type));
        // No frame is stepped for these enemies; the lookup needs just the components the template
        // added.
        enemy->byBoss = true;
        EXPECT_EQ(DamageableOf(enemy->gameObject()), static_cast<IDamageable*>(enemy->GetComponent<AIHealthController>()))
            << EnemyTypeName(EnemyType(type));
    }
    // Goes through each spawner type at each level, in both the board and the field form, since
    // these are separate templates.
    for (int type = 0; type < kSpawnerTypeCount; ++type)
        for (int level = 0; level < kSoldierLevels; ++level)
            for (const bool onField : {false, true}) {
                const std::string name = SoldierTemplateName(SpawnerType(type), level, onField);
                engine::GameObject* soldier = world->Instantiate(name, {0.0f, -20.0f, 0.0f});
                // Stops the test before the pointer is dereferenced, and names the template that
                // could not be made.
                ASSERT_NE(soldier, nullptr) << name;
                EXPECT_EQ(DamageableOf(*soldier), static_cast<IDamageable*>(soldier->GetComponent<SoldierHealthController>()))
                    << name;
                world->Destroy(soldier);
            }
    world->LoadSceneNow("MainScene");
    Frames(1);
    PlayerController* scene = PlayerController::Instance;
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->playerHealthController);
    EXPECT_EQ(DamageableOf(scene->playerHealthController->gameObject()),
              static_cast<IDamageable*>(scene->playerHealthController.Get()));
}

TEST_F(HealthRules, DeathStopsEveryGunOnTheUnitAndItsActiveChildren) {
    MakeRegistry();
    Enemy* enemy = StandingEnemy(10.0f);
    GunSystem* own = enemy->gameObject().AddComponent<IdleGun>();
    engine::GameObject* child = world->CreateObject("Gun", &enemy->transform());
    GunSystem* childGun = child->AddComponent<IdleGun>();
    engine::GameObject* hidden = world->CreateObject("HiddenGun", &enemy->transform());
    GunSystem* hiddenGun = hidden->AddComponent<IdleGun>();
    hidden->SetActive(false);
    // Gives the guns a non-empty update, so that a cleared one can be told apart; an empty
    // function tests false.
    for (GunSystem* gun : {own, childGun, hiddenGun}) gun->OnUpdate = [] {};

    HealthOf(enemy).GetDamage(100.0f, nullptr, 0, 0);
    EXPECT_FALSE(own->OnUpdate);
    EXPECT_FALSE(childGun->OnUpdate);
    // The gun on the inactive child keeps its update, because a death reaches active children
    // only.
    EXPECT_TRUE(hiddenGun->OnUpdate);
}

TEST_F(HealthRules, AKillRunsTheBarToZeroAndHidesIt) {
    MakeRegistry();
    Enemy* enemy = StandingEnemy(40.0f);
    AIHealthController& health = HealthOf(enemy);
    HealthBar* bar = health._healthBar.Get();
    ASSERT_NE(bar, nullptr);
    health.GetDamage(15.0f, nullptr, 0, 0);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // No frame runs between this hit and the check, so the bar has to be hidden within the call
    // itself.
    health.GetDamage(100.0f, nullptr, 0, 0);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

/*
 * Calls the shared spawner directly and reads back the fields that each call leaves on the pooled
 * object. The fixture's world supplies the spawner, the enemies and the pool, and LastTaken
 * fetches the object under test right after the call that took it. The first tests compare stored
 * numbers with the arguments passed. The later ones let frames run, because a particle's return
 * and the field edge only show over time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "flow/Globals.h"
#include "flow/PointText.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "units/PlayerController.h"
#include "units/Soldier.h"
#include "units/Target.h"
#include "weapons/Despawner.h"
#include "weapons/DestroyerBoundary.h"

using weaponstest::kBolt;
using weaponstest::kNotAProjectile;
using weaponstest::RecordingGun;
using weaponstest::WeaponsTestWorld;

namespace {

// glm's quaternion constructor takes w first, so this is the identity rotation.
const glm::quat kNoTurn(1, 0, 0, 0);

class SpawnService : public WeaponsTestWorld {};

}  // namespace

// Both calls get the same geometry and numbers, so the two fields that differ afterwards, the ice
// flag and the cooldown, come from the choice of spawn method and the catapult's extra last
// argument.
TEST_F(SpawnService, BallFlightsCarryTheGunsNumbersAndOnlyTheCatapultSetsTheIceFlag) {
    Enemy* enemy = Standing({30.0f, 0.0f, 0.0f});
    RecordingGun* gun = MakeGun();
    // Set to a non-zero value so that a copied interval (2) can be told from one left alone (0).
    gun->attackCooldown = 2.0f;
    gun->strongestWeapon = true;
    // The seven trailing numbers all differ, so two arguments swapped on their way to the
    // projectile would fail a check below.
    spawner->SpawnCannon(gun, kBolt, {1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, kNoTurn, &enemy->transform(), 1.5f, 90.0f,
                         42.0f, 5.0f, 0.8f, 0.3f, 2.0f);
    Projectile* ball = LastTaken<Projectile>();
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->damage, 42.0f) << "the gun's damage, not the template's 3";
    EXPECT_FLOAT_EQ(ball->speed, 1.5f);
    EXPECT_FLOAT_EQ(ball->rotationSpeed, 90.0f);
    EXPECT_FLOAT_EQ(ball->attackRange, 5.0f);
    EXPECT_FLOAT_EQ(ball->explosionRadius, 0.8f);
    EXPECT_FLOAT_EQ(ball->curveFactor, 0.3f);
    EXPECT_FLOAT_EQ(ball->damageFactor, 2.0f);
    EXPECT_EQ(ball->_attackPos, glm::vec3(2.0f, 1.0f, 0.0f)) << "the pass-by point";
    EXPECT_EQ(ball->gunSystem.Get(), gun);
    // Only the enemy's transform was passed; the ball has to end up holding the Enemy that belongs
    // to it.
    EXPECT_EQ(ball->enemy.Get(), enemy);
    EXPECT_TRUE(ball->strongestWeapon);
    EXPECT_TRUE(ball->hitActive);
    EXPECT_FALSE(ball->iceActive);
    EXPECT_FLOAT_EQ(ball->attackCooldown, 0.0f) << "only the catapult and the enemy gun copy the interval";

    spawner->SpawnCatapult(gun, kBolt, {1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, kNoTurn, &enemy->transform(), 1.5f,
                           90.0f, 42.0f, 5.0f, 0.8f, 0.3f, 2.0f, true);
    Projectile* iced = LastTaken<Projectile>();
    EXPECT_TRUE(iced->iceActive);
    EXPECT_FLOAT_EQ(iced->attackCooldown, 2.0f);
}

// The target here is the base's transform, with no gun given. Both unit handles must stay empty,
// and the last argument, true, arrives as the wall attack flag.
TEST_F(SpawnService, AWallShotOfTheEnemyGunStoresNoSoldier) {
    MakeBase();
    spawner->SpawnEnemyGun(nullptr, kBolt, glm::vec3(0.0f), glm::vec3(1.0f), kNoTurn, &base->transform(), 1.0f, 0.0f,
                           5.0f, 3.0f, 0.0f, 0.0f, 1.0f, true);
    Projectile* shot = LastTaken<Projectile>();
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->soldier);
    EXPECT_FALSE(shot->enemy);
    EXPECT_TRUE(shot->wallAttackActive);
}

// The stored radius is radius * factor * (1 + skill / 100): 2 * 1.5 * 1.5 = 4.5 in the third case.
// A zero radius stays zero whatever the factors are.
TEST_F(SpawnService, ColouredBallsScaleTheirRadiusByTheExplosionFactorAndTheRadiusSkill) {
    const struct {
        float radius, factor, skill, stored;
    } cases[] = {{2.0f, 1.0f, 0.0f, 2.0f}, {2.0f, 1.5f, 0.0f, 3.0f}, {2.0f, 1.5f, 50.0f, 4.5f}, {0.0f, 2.0f, 50.0f, 0.0f}};
    Enemy* enemy = Standing({30.0f, 0.0f, 0.0f});
    for (const auto& c : cases) {
        // Both globals are written on each pass, so no case inherits values from the one before.
        Globals::defaultExplosionFactor = c.factor;
        Globals::expRadiusValue = c.skill;
        EXPECT_FLOAT_EQ(BulletSpawnManager::ScaledExplosionRadius(c.radius), c.stored);
        spawner->SpawnRedBall(nullptr, kBolt, glm::vec3(0.0f), kNoTurn, &enemy->transform(), 1.0f, 0.0f, 1.0f, c.radius);
        Projectile* ball = LastTaken<Projectile>();
        EXPECT_FLOAT_EQ(ball->explosionRadius, c.stored);
        // As the call gets a transform, this checks that the Target component on the same object
        // was found.
        EXPECT_EQ(ball->_target.Get(), enemy->GetComponent<Target>());
    }
}

TEST_F(SpawnService, DamageNumbersAreOneAndAHalfTimesBiggerWhenCritical) {
    spawner->DamagePointSpawn({1.0f, 0.0f, 0.0f}, 12, true, false);
    PointText* critical = LastTaken<PointText>();
    ASSERT_NE(critical, nullptr);
    EXPECT_EQ(critical->pointValue, 12);
    EXPECT_FLOAT_EQ(critical->transform().localScale().x, 1.5f);
    EXPECT_EQ(critical->pointCriticalText->text, "12!");
    spawner->DamagePointSpawn({2.0f, 0.0f, 0.0f}, 7, false, false);
    PointText* plain = LastTaken<PointText>();
    // The first number is still showing, so the second must be another instance; otherwise the
    // scale and text checks would read a reused object.
    ASSERT_NE(plain, critical);
    EXPECT_FLOAT_EQ(plain->transform().localScale().x, 1.0f);
    EXPECT_EQ(plain->pointText->text, "7");
}

// The two waits bracket the half second: still active after 0.45 s plus two frames, gone after
// another 0.1 s. The sprite and crash must be switched back before the next user takes the
// instance from the pool.
TEST_F(SpawnService, ATimedParticleShowsItsCrashForHalfASecondThenReturnsInItsFirstLook) {
    spawner->DeadParticle({1.0f, 0.0f, 0.0f}, 0.0f);
    Despawner* particle = LastTaken<Despawner>();
    ASSERT_NE(particle, nullptr);
    Frames(2);
    EXPECT_TRUE(particle->_particleCrash->gameObject().activeSelf());
    EXPECT_FALSE(particle->spriteGO->activeSelf());
    Run(0.45f);
    EXPECT_TRUE(particle->gameObject().activeSelf());
    Run(0.1f);
    EXPECT_FALSE(particle->gameObject().activeSelf()) << "back in the pool";
    EXPECT_TRUE(particle->spriteGO->activeSelf());
    EXPECT_FALSE(particle->_particleCrash->gameObject().activeSelf());
}

TEST_F(SpawnService, ATemplateWithoutItsComponentIsReportedOnceAndGoesStraightBack) {
    ExpectError("lacks the component");
    Enemy* enemy = Standing({3.0f, 0.0f, 0.0f});
    // Three failing calls must log one error between them and leave one idle instance; a count of
    // three would mean that each call built its own.
    for (int i = 0; i < 3; ++i)
        spawner->SpawnCrossBow(nullptr, kNotAProjectile, glm::vec3(0.0f), kNoTurn, &enemy->transform(), 1.0f, 0.0f,
                               1.0f, 1.0f, 1.0f);
    EXPECT_EQ(LoggedErrors().size(), 1u);
    EXPECT_EQ(engine::Pool::Get().IdleCount(kNotAProjectile), 1) << "one instance, back in the pool each time";
    // Effects the scene left without a template are simply not shown.
    spawner->snowStorm_TR = engine::Template();
    // The error count stays at one, so an unset effect template is skipped silently, unlike the
    // faulty projectile above.
    spawner->SpawnSnow(glm::vec3(0.0f), 1.0f);
    EXPECT_EQ(LoggedErrors().size(), 1u);
}

TEST_F(SpawnService, TheFieldEdgeReturnsPooledObjectsAndLeavesEverythingElseAlone) {
    engine::GameObject* edge = world->CreateObject("Edge");
    edge->transform().SetPosition({5.0f, 0.0f, 0.0f});
    edge->AddComponent<engine::BoxCollider>()->isTrigger = true;
    edge->AddComponent<DestroyerBoundary>();
    Enemy* enemy = Standing({30.0f, 0.0f, 0.0f});
    Projectile* bolt = Shoot(&enemy->transform(), {5.0f, 3.0f, 0.0f}, 1.0f, 0.01f);
    engine::GameObject* stray = world->CreateObject("Stray");
    stray->transform().SetPosition({5.0f, -3.0f, 0.0f});
    stray->AddComponent<engine::SphereCollider>()->isTrigger = true;
    // One frame passes with everything away from the edge's centre, so the moves below bring the
    // objects into the trigger instead of starting them there.
    Frames(1);
    bolt->transform().SetPosition({5.0f, 0.0f, 0.0f});
    stray->transform().SetPosition({5.0f, 0.0f, 0.0f});
    // The enemy also ends up beside the bolt, but kBolt is built without contact hits, so that
    // overlap is not what sends the bolt back.
    enemy->transform().SetPosition({5.0f, 0.2f, 0.0f});
    Frames(2);
    EXPECT_FALSE(bolt->gameObject().activeSelf()) << "the bolt went back to the pool";
    EXPECT_FALSE(bolt->gameObject().IsDestroyed());
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_FALSE(stray->IsDestroyed()) << "an object the pool never handed out is not destroyed";
    EXPECT_TRUE(enemy->enemyAlive);
    EXPECT_FALSE(enemy->gameObject().IsDestroyed());
}

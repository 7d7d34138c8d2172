/*
 * Shoots pooled bolts at standing enemies and checks the damage, the floating number, the flight
 * time and the return to the pool. The usual path is that Standing places an enemy, Shoot takes a
 * bolt from the pool, and frames run until it arrives, hits and goes back; then the enemy's health
 * is read. Tests of DamageHit, SplashHit and CriticalRoll call them directly, without waiting for
 * a flight. Critical hits are steered through Globals, which the shots read. A returned bolt is
 * deactivated and not freed, so tests still read its fields afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/PointText.h"
#include "tests/weapons/WeaponsTestWorld.h"

using weaponstest::kBolt;
using weaponstest::kContactBolt;
using weaponstest::kFrame;
using weaponstest::WeaponsTestWorld;

namespace {

class Projectiles : public WeaponsTestWorld {
protected:
    /// The floating number shown last: its text and its scale.
    std::pair<std::string, float> LastNumber() const {
        const PointText* text = LastTaken<PointText>();
        if (!text) return {"", 0.0f};
        // A number has two labels; the active critical canvas tells which one is showing.
        const bool critical = text->criticalCanvas && text->criticalCanvas->activeSelf();
        const engine::Text* label = critical ? text->pointCriticalText.Get() : text->pointText.Get();
        return {label ? label->text : "", text->transform().localScale().x};
    }
    // Holds until the pool hands the same instance out again, which makes it active once more.
    static bool Returned(const Projectile* p) { return !p->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(Projectiles, CriticalRollsFollowTheCardLevelTheChanceAndTheBonus) {
    // Chance and bonus are each a sum of card and skill. Row two: chance 60 + 40 = 100, bonus 30 +
    // 20 = 50 %, so 10 becomes 15, shown as "15!" at scale 1.5. Row three is critical with bonus
    // 0: the damage stays 7.9 and only the style changes.
    const struct {
        int level;
        float chance, chanceSkill, bonus, bonusSkill, damage;
        float dealt;
        const char* number;
        float scale;
    } cases[] = {
        {0, 100.0f, 0.0f, 50.0f, 0.0f, 10.0f, 10.0f, "10", 1.0f},  // no card: never critical
        {1, 60.0f, 40.0f, 30.0f, 20.0f, 10.0f, 15.0f, "15!", 1.5f},  // chances sum to 100: always
        {2, 100.0f, 0.0f, 0.0f, 0.0f, 7.9f, 7.9f, "7!", 1.5f},        // the number is truncated
        {1, 0.0f, 0.0f, 50.0f, 0.0f, 7.9f, 7.9f, "7", 1.0f},           // r is at least 1: never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " chance " << c.chance << " damage " << c.damage);
        Globals::criticalChanceLevel = c.level;
        Globals::criticalChanceUpgradeValue = c.chance;
        Globals::criticalChanceAbility = c.chanceSkill;
        Globals::criticalDamageUpgradeValue = c.bonus;
        Globals::criticalAbility = c.bonusSkill;
        Enemy* enemy = Standing({2.0f, 0.0f, 0.0f}, 100.0f);
        Projectile* bolt = Shoot(&enemy->transform(), glm::vec3(0.0f), c.damage);
        Run(0.5f);
        EXPECT_TRUE(Returned(bolt));
        EXPECT_NEAR(100.0f - HealthOf(enemy), c.dealt, 1e-4f);
        EXPECT_EQ(LastNumber(), std::make_pair(std::string(c.number), c.scale));
        if (c.level == 0) {
            float damage = 10.0f;
            // A copy of the generator taken before the roll. If the roll had drawn a number, the
            // world's generator would be one step ahead and the two next values would differ.
            engine::Random untouched = world->random();
            EXPECT_FALSE(bolt->CriticalRoll(&damage));
            EXPECT_EQ(world->random().Next(), untouched.Next()) << "no number is drawn without the card";
        }
        // Leaves the field empty for the next row, which places its own enemy at the same spot.
        world->Destroy(&enemy->gameObject());
        Run(1.2f);  // the number goes back to the pool
    }
}

TEST_F(Projectiles, OnlyTheBallFamilyScalesItsHitByTheDamageFactor) {
    Enemy* enemy = Standing({1.0f, 0.0f, 0.0f}, 100.0f);
    Projectile* bolt = Shoot(&enemy->transform(), glm::vec3(0.0f), 10.0f);
    // The last argument of DamageHit chooses whether the factor counts: 10 * 2 = 20 with true, 10
    // with false. Together they take 30 from 100, and the return value is the damage dealt.
    bolt->damageFactor = 2.0f;
    EXPECT_FLOAT_EQ(bolt->DamageHit(&enemy->transform(), glm::vec3(0.0f), true), 20.0f);
    EXPECT_FLOAT_EQ(bolt->DamageHit(&enemy->transform(), glm::vec3(0.0f), false), 10.0f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 70.0f);
    engine::GameObject* plain = world->CreateObject("NoHealth");
    EXPECT_EQ(bolt->DamageHit(&plain->transform(), glm::vec3(0.0f), false), 0.0f) << "no damage interface: no hit";
}

TEST_F(Projectiles, ARangeScaledFlightTakesItsShareOfOneOverSpeedAndDegenerateFlightsArriveAtOnce) {
    // Flight time is distance / range / speed: 2 / 4 / 2 = 0.25 s, or 15 frames, and the bolt is
    // seen back in the pool one frame later. Rows with a zero would divide by zero or have no way
    // to go; they arrive at once and still hit.
    const struct {
        const char* what;
        float distance, range, speed;
        int frames;  // frames until the bolt is back in the pool
    } cases[] = {
        {"full range at speed 2: 0.5 s", 4.0f, 4.0f, 2.0f, 31},
        {"half the range: 0.25 s", 2.0f, 4.0f, 2.0f, 16},
        {"launch distance 0", 0.0f, 4.0f, 2.0f, 2},
        {"range 0", 2.0f, 0.0f, 2.0f, 2},
        {"speed 0", 2.0f, 4.0f, 0.0f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* enemy = Standing({c.distance, 0.0f, 0.0f}, 1000.0f);
        Projectile* bolt = Shoot(&enemy->transform(), glm::vec3(0.0f), 1.0f, c.speed, c.range);
        int frames = 0;
        // The cap turns a bolt that does not arrive into a failed count instead of an endless
        // loop.
        while (!Returned(bolt) && frames < 600) {
            Frames(1);
            ++frames;
            const glm::vec3 at = bolt->transform().position();
            // A division by a zero range or distance would show here as an infinite or NaN
            // position.
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FLOAT_EQ(HealthOf(enemy), 999.0f) << "the hit lands on arrival";
        world->Destroy(&enemy->gameObject());
        Frames(1);
    }
}

TEST_F(Projectiles, AFlightWhoseTargetIsGoneEndsAtTheLastAimPointWithoutAHit) {
    Enemy* enemy = Standing({4.0f, 0.0f, 0.0f});
    // Stands exactly where the target stood, so a hit on whoever is at the arrival point would
    // show in its health.
    Enemy* bystander = Standing({4.0f, 0.0f, 0.0f});
    Projectile* bolt = Shoot(&enemy->transform(), glm::vec3(0.0f), 10.0f);
    // The 4 unit flight takes 0.5 s, so 0.25 s is halfway; the 0.5 s after the target's removal
    // covers the rest.
    Run(0.25f);
    const glm::vec3 halfway = bolt->transform().position();
    EXPECT_NEAR(halfway.x, 2.0f, 0.1f);
    world->Destroy(&enemy->gameObject());
    Run(0.5f);
    EXPECT_TRUE(Returned(bolt));
    EXPECT_FLOAT_EQ(HealthOf(bystander), 100.0f);
    EXPECT_EQ(LiveCount<PointText>(), 0) << "no number without a hit";

    // Gone before the launch: the bolt arrives where it stands.
    Enemy* doomed = Standing({3.0f, 0.0f, 0.0f});
    // No frame runs between this and the shot, which still reads the enemy's transform.
    world->Destroy(&doomed->gameObject());
    Projectile* late = Shoot(&doomed->transform(), glm::vec3(0.0f), 10.0f);
    Frames(2);
    EXPECT_TRUE(Returned(late));
}

TEST_F(Projectiles, APooledBoltIsResetToItsTemplateOnEveryTake) {
    Enemy* enemy = Standing({30.0f, 0.0f, 0.0f});
    // Fills the bolt with values unlike its template's: damage 25, radius 4, curve 1.5 and so on.
    // The lines below spoil two more fields by hand, so whatever the next take fails to reset
    // stands out.
    spawner->SpawnCatapult(nullptr, kContactBolt, glm::vec3(0.0f), glm::vec3(1.0f), glm::quat(1, 0, 0, 0),
                           &enemy->transform(), 1.0f, 0.0f, 25.0f, 4.0f, 1.5f, 0.7f, 2.0f, true);
    Projectile* first = LastTaken<Projectile>();
    ASSERT_NE(first, nullptr);
    first->wallAttackActive = true;
    first->_collider->isTrigger = false;  // as a contact hit leaves it
    first->ResetThis();
    first->Despawn();

    // The same template must be used, since that is what brings the same instance back. This
    // operation carries a health amount of 20 but no damage, so the damage has to come from the
    // template.
    spawner->SpawnSteak(nullptr, kContactBolt, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &enemy->transform(), 1.0f,
                        0.0f, 20.0f);
    Projectile* again = LastTaken<Projectile>();
    ASSERT_EQ(again, first) << "the same instance comes back";
    EXPECT_FALSE(again->iceActive);
    EXPECT_FALSE(again->wallAttackActive);
    EXPECT_FLOAT_EQ(again->damage, 3.0f) << "the template's damage where the operation carries none";
    EXPECT_FLOAT_EQ(again->explosionRadius, 0.0f);
    EXPECT_FLOAT_EQ(again->curveFactor, 0.0f);
    EXPECT_FLOAT_EQ(again->damageFactor, 1.0f);
    EXPECT_EQ(again->_attackPos, glm::vec3(0.0f));
    EXPECT_FALSE(again->enemy) << "a lob stores no enemy";
    EXPECT_FLOAT_EQ(again->healthRegenAmount, 20.0f);
    EXPECT_TRUE(again->_collider->isTrigger) << "a trigger again for the flight";
    EXPECT_TRUE(again->_rigidBody->isKinematic);
}

TEST_F(Projectiles, ATakenBoltShowsAtHalfSizeForAQuarterSecondThenGrowsBackInAnother) {
    Enemy* enemy = Standing({30.0f, 0.0f, 0.0f});
    // At speed 0.1 a flight over the full range takes 10 s, so the bolt is still in the air
    // throughout the test and arrival cannot disturb its scale.
    Projectile* bolt = Shoot(&enemy->transform(), glm::vec3(0.0f), 1.0f, 0.1f, 1.0f);
    EXPECT_FLOAT_EQ(bolt->transform().localScale().x, 0.5f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(bolt->transform().localScale().x, 0.5f);
    // Now at 0.35 s, inside the growth between 0.25 and 0.5 s; the next 0.2 s lead to 0.55 s, past
    // its end.
    Run(0.15f);
    const float growing = bolt->transform().localScale().x;
    EXPECT_GT(growing, 0.5f);
    EXPECT_LT(growing, 1.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(bolt->transform().localScale().x, 1.0f);
}

TEST_F(Projectiles, ContactsHitOnlyWithContactDetectionAndALiveTargetAndExplodeWithinAFewFrames) {
    // Without contact detection a bolt passes through its target and hits on arrival only.
    Enemy* passed = Standing({1.0f, 0.0f, 0.0f});
    Projectile* through = Shoot(&passed->transform(), glm::vec3(-1.0f, 0.0f, 0.0f), 10.0f, 0.5f, 2.0f, kBolt);
    Run(0.5f);
    EXPECT_FALSE(Returned(through));
    EXPECT_FLOAT_EQ(HealthOf(passed), 100.0f);

    // With it, the first touch hits, turns the bolt solid and dynamic and grows its explosion,
    // whose sphere touches the neighbour; the bolt is back in the pool about 1/20 s later.
    Enemy* target = Standing({0.0f, 3.0f, 0.0f});
    // 0.9 from the target and so within the explosion radius of 1.2; the next enemy, 3 away, is
    // not.
    Enemy* neighbour = Standing({0.0f, 3.9f, 0.0f});
    Enemy* far = Standing({0.0f, 6.0f, 0.0f});
    Projectile* bomb = Shoot(&target->transform(), glm::vec3(0.0f, 1.0f, 0.0f), 10.0f, 0.5f, 2.0f, kContactBolt);
    // Set after the shot, because taking a bolt from the pool resets its radius to the template's.
    bomb->explosionRadius = 1.2f;
    int frames = 0;
    // Stops on the very frame of the first hit, so that the bolt's state can be read before it
    // returns.
    while (HealthOf(target) == 100.0f && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 300);
    EXPECT_FLOAT_EQ(HealthOf(target), 90.0f);
    EXPECT_FALSE(bomb->_collider->isTrigger);
    EXPECT_FALSE(bomb->_rigidBody->isKinematic);
    Frames(5);
    EXPECT_TRUE(Returned(bomb));
    EXPECT_FLOAT_EQ(HealthOf(neighbour), 90.0f) << "reached by the growing sphere";
    EXPECT_FLOAT_EQ(HealthOf(far), 100.0f);
    // The sphere has to shrink back to 0, or the next shot with this bolt would start with a grown
    // explosion.
    EXPECT_FLOAT_EQ(bomb->expCollider->radius, 0.0f);
    EXPECT_FLOAT_EQ(HealthOf(target), 80.0f) << "hit by the touch and again by the sphere, as each contact is";
}

TEST_F(Projectiles, ASplashHitsEveryListedEnemyStrictlyInsideItsRadiusEvenTheOnesItKills) {
    // Distances from the bolt at the origin are 1, 1.5, 2 and 2.5 against a radius of 2: exactly 2
    // is not a hit. The last enemy is off along z alone, so depth counts in the distance.
    Enemy* inside = Standing({1.0f, 0.0f, 0.0f}, 5.0f);
    Enemy* alsoInside = Standing({0.0f, -1.5f, 0.0f}, 5.0f);
    Enemy* onTheEdge = Standing({2.0f, 0.0f, 0.0f}, 5.0f);
    Enemy* outside = Standing({0.0f, 0.0f, 2.5f}, 5.0f);
    // The low speed and the direct call, with no frame in between, keep the bolt at the origin,
    // where the distances are measured.
    Projectile* bolt = Shoot(&outside->transform(), glm::vec3(0.0f), 10.0f, 0.01f);
    // Handles are taken before the splash, whose 10 damage kills both enemies of 5 health.
    const engine::Handle<Enemy> first = inside, second = alsoInside;
    bolt->SplashHit(2.0f);
    EXPECT_FALSE(first->enemyAlive);
    EXPECT_FALSE(second->enemyAlive) << "collected before the first kill changed the list";
    EXPECT_FLOAT_EQ(HealthOf(onTheEdge), 5.0f);
    EXPECT_FLOAT_EQ(HealthOf(outside), 5.0f);
}

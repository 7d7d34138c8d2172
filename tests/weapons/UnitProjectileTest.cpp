// The unit projectiles: arc throws and melee thrusts on timed progress, their aim, landings and
// hits, the torch's splash, and what they do when their target dies or is gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "flow/Globals.h"
#include "flow/PointText.h"
#include "tests/weapons/UnitGunTestWorld.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/UnitProjectile.h"

using unitguntest::UnitGunTestWorld;

namespace {

// These fly one way and do their harm on landing, at the end of their time.
const char* const kThrows[] = {content::kStoneTemplate,          content::kSlingTemplate, content::kBananaTemplate,
                               content::kBoneTemplate,           content::kBossProjectileTemplate,
                               content::kSpearTemplate,          content::kTorchTemplate};
// These go out and come back, and hit once on the way at half time, so their timing and reach are
// checked apart from the throws.
const char* const kThrusts[] = {content::kBoneMeleeTemplate, content::kSpearMeleeTemplate};

// With speed 2 a flight lasts 1 / 2 = 0.5 s, which is 30 frames; the frame counts and half-way
// times in the tests below come from that.
class UnitProjectiles : public UnitGunTestWorld {
protected:
    /// A unit projectile of `name` taken at `from` and launched at `target` (speed 2, no spin).
    UnitProjectile* Throw(const char* name, engine::Transform* target, glm::vec3 from = glm::vec3(0.0f),
                          float damage = 10.0f, float radius = 1.0f) {
        // Every template goes through the torch's operation, because it also takes a splash
        // radius. The gun is null, so what the projectile does must come from the values handed
        // over here.
        spawner->SpawnTorch(nullptr, name, from, glm::quat(1, 0, 0, 0), target, 2.0f, 0.0f, damage, radius);
        // Has to be read straight after the spawn, before another projectile is taken.
        return LastTaken<UnitProjectile>();
    }
};

}  // namespace

// Speed is progress per second and not distance per second, so a throw over 1 and one over 6 both
// land after 0.5 s.
TEST_F(UnitProjectiles, EveryThrowAndThrustTakesOneOverSpeedWhateverItsLength) {
    for (const char* name : kThrows) {
        for (float distance : {1.0f, 6.0f}) {
            SCOPED_TRACE(testing::Message() << name << " at " << distance);
            Enemy* enemy = Standing({distance, 0.0f, 0.0f}, 100.0f);
            UnitProjectile* p = Throw(name, &enemy->transform());
            Run(0.5f);
            EXPECT_FLOAT_EQ(HealthOf(enemy), 100.0f) << "not landed before 0.5 s";
            // Compared as strings, since comparing the two pointers would not compare the names.
            const bool torch = std::string(name) == content::kTorchTemplate;
            // The torch's extra 0.1 s is six more frames, so 1 + 6 = 7.
            EXPECT_EQ(FramesUntilBack(p), torch ? 7 : 1) << "lands on the first frame after 0.5 s (the torch waits 0.1 s)";
            EXPECT_FLOAT_EQ(HealthOf(enemy), 90.0f);
            world->Destroy(&enemy->gameObject());
            Run(1.2f);
        }
    }
    for (const char* name : kThrusts) {
        SCOPED_TRACE(name);
        Enemy* enemy = Standing({3.0f, 0.0f, 0.0f}, 100.0f);
        UnitProjectile* p = Throw(name, &enemy->transform());
        // Counted from the launch: 30 frames of flight and the one that returns it.
        EXPECT_EQ(FramesUntilBack(p), 31);
        EXPECT_FLOAT_EQ(HealthOf(enemy), 90.0f) << "one hit";
        world->Destroy(&enemy->gameObject());
        Run(1.2f);
    }
}

// The offset follows the screen's up direction and not world y. From the aim point (3, 1) it gives
// (3, 1.25) with no turned camera, and (3.25, 1) once the camera makes world +x the way up.
TEST_F(UnitProjectiles, ASpearLandsAQuarterAboveItsEnemysAimPointUpTheField) {
    Enemy* enemy = Standing({3.0f, 1.0f, 0.0f});
    glm::vec3 landing;
    // FramesUntilBack notes the position before each frame, so what is left in landing is the last
    // point the spear had while still in use.
    FramesUntilBack(Throw(content::kSpearTemplate, &enemy->transform()), &landing);
    EXPECT_LT(glm::distance(landing, glm::vec3(3.0f, 1.25f, 0.0f)), 1e-4f);
    glm::vec3 stone;
    FramesUntilBack(Throw(content::kStoneTemplate, &enemy->transform()), &stone);
    EXPECT_LT(glm::distance(stone, glm::vec3(3.0f, 1.0f, 0.0f)), 1e-4f) << "a stone lands on the aim point";
    TurnFieldCamera();
    FramesUntilBack(Throw(content::kSpearTemplate, &enemy->transform()), &landing);
    EXPECT_LT(glm::distance(landing, glm::vec3(3.25f, 1.0f, 0.0f)), 1e-4f) << "up the screen of a turned field";
}

// The reach is 1 x 1.25 = 1.25 around the aim point (4, 2), not around the target's own position.
// The enemy at y 3.2 is 1.2 away and burns; the one at 3.3 is 1.3 away and does not.
TEST_F(UnitProjectiles, ATorchBurnsEveryEnemyWithinItsRadiusTimesTheRangeFactorInThePlaneEvenNotItsTarget) {
    Globals::defaultRangeFactor = 1.25f;
    Enemy* target = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
    target->projectileTargetTR->SetPosition({4.0f, 2.0f, 0.0f});  // its aim point 2 from itself
    Enemy* inside = Standing({4.0f, 3.2f, 0.0f}, 100.0f);
    Enemy* deep = Standing({3.0f, 2.0f, 5.0f}, 100.0f);  // 1 away in the plane, far in depth
    Enemy* outside = Standing({4.0f, 3.3f, 0.0f}, 100.0f);
    // Two enemies that die from the same splash: the first death must not make the pass over the
    // enemies skip the second.
    Enemy* weakA = Standing({4.5f, 2.0f, 0.0f}, 5.0f);
    Enemy* weakB = Standing({3.5f, 2.0f, 0.0f}, 5.0f);
    FramesUntilBack(Throw(content::kTorchTemplate, &target->transform(), glm::vec3(0.0f), 10.0f, 1.0f));
    EXPECT_FLOAT_EQ(HealthOf(target), 100.0f) << "its own target is 2 away";
    EXPECT_FLOAT_EQ(HealthOf(inside), 90.0f);
    EXPECT_FLOAT_EQ(HealthOf(deep), 90.0f);
    EXPECT_FLOAT_EQ(HealthOf(outside), 100.0f);
    EXPECT_FALSE(weakA->enemyAlive) << "both neighbours killed in one pass";
    EXPECT_FALSE(weakB->enemyAlive);
    EXPECT_EQ(recorder->numbers.size(), 4u) << "a number for each enemy burnt";
    for (Enemy* burnt : {inside, deep, weakA, weakB}) {
        bool shown = false;
        // The number shows the damage dealt, not the health lost: the weak enemies had only 5
        // health and still show 10.
        for (const auto& number : recorder->numbers)
            shown |= glm::distance(number.at, burnt->transform().position()) < 1e-3f && number.value == 10;
        EXPECT_TRUE(shown) << "at the burnt enemy";
    }
}

// A throw must keep its own copy of the point it flies to, because the target's object may vanish
// at any moment of the flight.
TEST_F(UnitProjectiles, AThrowWhoseTargetIsGoneEndsAtTheLastAimPointWithoutAHitAndReturns) {
    // Gone in the launch frame (before the throw reads its aim) or half way there.
    for (const char* name : kThrows)
        for (float goneAfter : {0.0f, 0.25f}) {
            SCOPED_TRACE(testing::Message() << name << " gone after " << goneAfter);
            Enemy* enemy = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
            // Stands exactly where the target stood, so a hit or splash at the landing point would
            // show in its health.
            Enemy* bystander = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
            UnitProjectile* p = Throw(name, &enemy->transform());
            // With 0 no frame passes between launch and removal; 0.25 s is half of the 0.5 s
            // flight.
            Run(goneAfter);
            world->Destroy(&enemy->gameObject());
            glm::vec3 landing;
            FramesUntilBack(p, &landing);
            EXPECT_TRUE(Returned(p));
            EXPECT_NEAR(landing.x, 4.0f, 1e-4f) << "landed where the target was";
            EXPECT_FLOAT_EQ(HealthOf(bystander), 100.0f) << "no hit, not even the torch's splash";
            // The boss projectile and the torch show their particle on landing even without a hit;
            // the others show one only with a hit.
            const bool particleAnyway = std::string(name) == content::kBossProjectileTemplate ||
                                        std::string(name) == content::kTorchTemplate;
            EXPECT_EQ(LiveCount<BulletExplosionParticle>(), particleAnyway ? 1 : 0);
            world->Destroy(&bystander->gameObject());
            // Long enough for the particle to end, as the next round counts live particles
            // exactly.
            Run(1.2f);
        }
}

// Dead is not the same as gone. The aim stops following at death, so the stone lands at y 0 and
// not at 3, but the object still exists and takes the 10 damage.
TEST_F(UnitProjectiles, AThrowAtAnEnemyThatDiedFliesToWhereItDiedAndStillHitsItsObject) {
    Enemy* enemy = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
    UnitProjectile* p = Throw(content::kStoneTemplate, &enemy->transform());
    Run(0.25f);
    enemy->enemyAlive = false;
    enemy->transform().SetPosition({4.0f, 3.0f, 0.0f});  // moved after its death: not followed
    glm::vec3 landing;
    FramesUntilBack(p, &landing);
    EXPECT_NEAR(landing.y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 90.0f);
}

// A thrust starts with a reach of a third of the way and extends it only while it tracks a living
// enemy. At 4 units a dead one therefore gets 4 / 3 = 1.33, where a living one would get 4 x 0.5 =
// 2.
TEST_F(UnitProjectiles, AThrowOrThrustAtAnEnemyAlreadyDeadGoesToWhereItLies) {
    // The boss weapon throws at any enemy of its circle, a dying one too: the first aim is read
    // from the enemy's object whether it lives or not.
    const struct {
        const char* name;
        bool thrust;
        float reachX;  // landing point of a throw, farthest point of a thrust
    } cases[] = {
        {content::kStoneTemplate, false, 4.0f},
        {content::kBossProjectileTemplate, false, 4.0f},
        {content::kBoneMeleeTemplate, true, 4.0f / 3.0f},  // a third of the way, as at launch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* enemy = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
        enemy->enemyAlive = false;
        UnitProjectile* p = Throw(c.name, &enemy->transform());
        float farthest = 0.0f;
        glm::vec3 last(0.0f);
        // The position is read before each frame, so the last reading comes from a projectile
        // still in use. Sixty frames are twice the flight and only stop a projectile that never
        // returns.
        for (int frame = 0; frame < 60 && !Returned(p); ++frame) {
            last = p->transform().position();
            farthest = std::max(farthest, last.x);
            Frames(1);
        }
        EXPECT_TRUE(Returned(p));
        EXPECT_NEAR(c.thrust ? farthest : last.x, c.reachX, 0.01f);
        world->Destroy(&enemy->gameObject());
        Run(1.2f);
    }
}

// Reaches at 4 units are 4 x 0.5 = 2 for the bone and 4 x 0.2 = 0.8 for the spear, so neither tip
// gets to the enemy: the hit comes from the time passed and not from touching it.
TEST_F(UnitProjectiles, AThrustStabsOutToItsReachAtHalfTimeWithOneHitNoNumberAndComesBack) {
    const struct {
        const char* name;
        float reach;  // share of the way to the aim point while tracking
    } cases[] = {{content::kBoneMeleeTemplate, 0.5f}, {content::kSpearMeleeTemplate, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* enemy = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
        UnitProjectile* p = Throw(c.name, &enemy->transform());
        float farthest = 0.0f;
        int hitFrame = -1;
        for (int frame = 0; frame < 40 && !Returned(p); ++frame) {
            Frames(1);
            farthest = std::max(farthest, p->transform().position().x);
            // Keeps only the first frame with lost health. Frames count from 0, and fifteen steps
            // make exactly 0.25 s, which is not yet past half time, so index 15 is the first that
            // is.
            if (hitFrame < 0 && HealthOf(enemy) < 100.0f) hitFrame = frame;
        }
        EXPECT_TRUE(Returned(p));
        EXPECT_NEAR(farthest, 4.0f * c.reach, 0.01f);
        EXPECT_EQ(hitFrame, 15) << "the sixteenth step, the first past half time";
        EXPECT_FLOAT_EQ(HealthOf(enemy), 90.0f);
        EXPECT_TRUE(recorder->numbers.empty()) << "a thrust shows no number";
        EXPECT_EQ(LiveCount<BulletExplosionParticle>(), 1) << "its particle at the target";
        world->Destroy(&enemy->gameObject());
        Run(1.2f);
    }
}

// The target goes after 0.1 s, well before the hit at 0.25 s. The bystander stands at 2, right
// where the tip arrives, to show that a thrust without its target hurts nobody in its way.
TEST_F(UnitProjectiles, AThrustWhoseTargetIsGoneBeforeHalfTimeStabsOnWithoutAHit) {
    Enemy* enemy = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
    Enemy* bystander = Standing({2.0f, 0.0f, 0.0f}, 100.0f);
    UnitProjectile* p = Throw(content::kBoneMeleeTemplate, &enemy->transform());
    Run(0.1f);
    world->Destroy(&enemy->gameObject());
    float farthest = 0.0f;
    for (int frame = 0; frame < 40 && !Returned(p); ++frame) {
        Frames(1);
        farthest = std::max(farthest, p->transform().position().x);
    }
    EXPECT_TRUE(Returned(p));
    EXPECT_NEAR(farthest, 2.0f, 0.05f) << "to the last thrust point";
    EXPECT_FLOAT_EQ(HealthOf(bystander), 100.0f);
    EXPECT_EQ(LiveCount<BulletExplosionParticle>(), 0);
}

TEST_F(UnitProjectiles, ThrowsSpinTowardTheSideOfTheirTarget) {
    const struct {
        float x;
        float sign;  // of the turn about z
    } cases[] = {{3.0f, -1.0f}, {-3.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Enemy* enemy = Standing({c.x, 3.0f, 0.0f});
        // Spawned directly because Throw always passes no spin. Speed 1 makes the flight last 1 s,
        // so the stone is still in the air when its turn is read after 0.2 s.
        spawner->SpawnStone(nullptr, content::kStoneTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0),
                            &enemy->transform(), 1.0f, 90.0f, 1.0f);
        UnitProjectile* p = LastTaken<UnitProjectile>();
        Run(0.2f);
        const float z = p->transform().eulerAngles().z;
        // Angles above 180 are read as negative turns, so 342 becomes -18 and the sign tells the
        // side.
        const float turned = z > 180.0f ? z - 360.0f : z;
        if (c.sign == 0.0f)
            EXPECT_NEAR(turned, 0.0f, 1e-3f);
        else
            EXPECT_GT(turned * c.sign, 10.0f);
        world->Destroy(&enemy->gameObject());
        Run(1.5f);
    }
}

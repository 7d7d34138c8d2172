// The hero's single-shot guns: who is in range, whom each gun picks, what a shot deals (the
// damage card and the gun's own bonus), the overkill guard, the multi-crossbow's distinct
// targets, and the strongest weapon's hand throw.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <typeinfo>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "flow/Globals.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "units/HandAttackAnimation.h"
#include "weapons/GunBomb.h"
#include "weapons/GunBoomerang.h"
#include "weapons/GunCrossbow.h"
#include "weapons/GunCrossbowMultiple.h"
#include "weapons/GunPistol.h"

using weaponstest::kBolt;
using weaponstest::kFrame;
using weaponstest::WeaponsTestWorld;

namespace {

class SingleShot : public WeaponsTestWorld {
protected:
    void SetUp() override {
        WeaponsTestWorld::SetUp();
        MakeBase();
        base->healthBarGO = world->CreateObject("Bar");
        base->projectileTargetTR = &world->CreateObject("WallAim")->transform();
        origin = world->CreateObject("GunRangeStart");
        base->gunRangeStartPosTR = &origin->transform();
        Globals::defaultRangeFactor = 1.0f;
        tuning.defaultRangeFactor = 1.0f;
        OpenGate();
        Frames(1);
    }

    /// A gun of kind G at `position` (launch point on itself), range `range`, damage `damage`.
    template <class G>
    G* Make(glm::vec3 position, float range = 10.0f, float damage = 10.0f, const char* shot = kBolt) {
        engine::GameObject* object = world->CreateObject("Gun");
        object->transform().SetPosition(position);
        G* gun = object->AddComponent<G>();
        gun->projectileSpawnPosTR = &object->transform();
        gun->projectileTR = shot;
        gun->attackRange = range;
        gun->prjectileDamage = damage;
        gun->projectileSpeed = 2.0f;
        return gun;
    }

    /// Targets of the projectiles in flight.
    std::vector<engine::Transform*> Targets() const {
        std::vector<engine::Transform*> targets;
        for (engine::GameObject* object : world->Objects())
            if (engine::Pool::Get().IsSpawned(object))
                if (const Projectile* p = object->GetComponent<Projectile>()) targets.push_back(p->targetTr.Get());
        return targets;
    }

    engine::GameObject* origin = nullptr;
};

}  // namespace

TEST_F(SingleShot, TheRangeIsAStrictCircleAroundTheOriginAndTheTargetIsNearestOrFarthestFromTheGun) {
    // The range origin at 0, the gun itself at x = 6: distances to the gun differ from the origin's.
    Enemy* near = Standing({5.0f, 0.0f, 0.0f});      // 5 from the origin, 1 from the gun
    Enemy* far = Standing({-2.0f, 0.0f, 0.0f});      // 2 from the origin, 8 from the gun
    Enemy* twin = Standing({7.0f, 0.0f, 0.0f});      // 1 from the gun too, but listed later
    Standing({8.0f, 0.0f, 0.0f});                     // exactly at the radius: out
    Standing({0.0f, 1.0f, 0.0f})->isTargetable = false;  // skipped
    Enemy* slowed = near;
    slowed->currentMoveSpeed = 0.25f;

    GunPistol* pistol = Make<GunPistol>({6.0f, 0.0f, 0.0f}, 8.0f);
    pistol->AttackSpesific(0.0f, glm::vec3(0.0f));
    EXPECT_EQ(pistol->inRangeTargetList.size(), 3u);
    EXPECT_TRUE(pistol->isThereTarget);
    EXPECT_EQ(pistol->targetTr.Get(), &near->transform()) << "nearest to the gun; the earlier of two equal";
    EXPECT_EQ(slowed->currentMoveSpeed, slowed->normalMoveSpeed) << "every enemy found walks at its normal speed";

    GunCrossbow* crossbow = Make<GunCrossbow>({6.0f, 0.0f, 0.0f}, 8.0f);
    crossbow->AttackSpesific(0.0f, glm::vec3(0.0f));
    EXPECT_EQ(crossbow->targetTr.Get(), &far->transform()) << "farthest from the gun, not from the origin";
    (void)twin;

    // With nothing in range the trigger shoots nothing and says so.
    GunPistol* shortGun = Make<GunPistol>({6.0f, 0.0f, 0.0f}, 0.5f);
    shortGun->AttackSpesific(0.0f, glm::vec3(0.0f));
    EXPECT_FALSE(shortGun->isThereTarget);
    EXPECT_EQ(Targets().size(), 2u) << "only the pistol's and the crossbow's shots";
}

TEST_F(SingleShot, AShotDealsItsBaseDamagePlusTheDamageCardAndTheGunsOwnBonusInPercent) {
    Globals::damageUpgradeValue = 20.0f;  // the damage card
    Globals::pistolExtraDamage = 5;
    Globals::crossbowExtraDamage = 10;
    Globals::bombExtraDamage = 30;
    Globals::boomerangExtraDamage = 40;
    Globals::damageAbility = 15.0f;
    auto pistol = [&] { return static_cast<SingleShotGun*>(Make<GunPistol>({0, -1, 0})); };
    auto crossbow = [&] { return static_cast<SingleShotGun*>(Make<GunCrossbow>({0, -1, 0})); };
    auto bomb = [&] {
        return static_cast<SingleShotGun*>(Make<GunBomb>({0, -1, 0}, 10.0f, 10.0f, content::kHandBombTemplate));
    };
    auto boomerang = [&] {
        return static_cast<SingleShotGun*>(
            Make<GunBoomerang>({0, -1, 0}, 10.0f, 10.0f, content::kSideBoomerangTemplate));
    };
    auto multiple = [&] { return static_cast<SingleShotGun*>(Make<GunCrossbowMultiple>({0, -1, 0})); };
    const std::pair<std::function<SingleShotGun*()>, float> cases[] = {
        {pistol, 12.5f}, {crossbow, 13.0f}, {bomb, 15.0f}, {boomerang, 16.0f}, {multiple, 13.5f},
    };
    Enemy* enemy = Standing({0.0f, 3.0f, 0.0f}, 1000.0f);
    for (const auto& [make, expected] : cases) {
        SingleShotGun* gun = make();
        SCOPED_TRACE(typeid(*gun).name());
        EXPECT_FLOAT_EQ(gun->ShotDamage(), expected);
        gun->AttackSpesific(0.0f, glm::vec3(0.0f));
        const Projectile* shot = LastTaken<Projectile>();
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(shot->damage, expected) << "the projectile carries the gun's damage";
        EXPECT_EQ(shot->targetTr.Get(), &enemy->transform());
        EXPECT_EQ(shot->gunSystem.Get(), gun);
        Run(2.0f);
        world->Destroy(&gun->gameObject());
    }
    Globals::damageUpgradeValue = 0.0f;
    SingleShotGun* plain = pistol();
    EXPECT_FLOAT_EQ(plain->ShotDamage(), 10.5f) << "without the card only the pistol's own 5 %";
}

TEST_F(SingleShot, AShotThatWillKillMarksItsTargetUntargetableButOnlyWhenAProjectileLeft) {
    const struct {
        float damage, health;
        const char* shot;
        bool marked;
    } cases[] = {
        {10.0f, 10.0f, kBolt, false},  // equal: it may survive
        {11.0f, 10.0f, kBolt, true},   // one point more
        {11.0f, 10.0f, "", false},     // nothing launched: nothing doomed
    };
    AllowError("spawn service: template '' is unknown or unset");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " on " << c.health << " with '" << c.shot << "'");
        Enemy* enemy = Standing({0.0f, 2.0f, 0.0f}, c.health);
        GunPistol* gun = Make<GunPistol>({0.0f, 0.0f, 0.0f}, 10.0f, c.damage, c.shot);
        gun->AttackSpesific(0.0f, glm::vec3(0.0f));
        EXPECT_EQ(enemy->isTargetable, !c.marked);
        // A marked enemy is left to the shot on its way: the next trigger of any gun skips it.
        GunPistol* other = Make<GunPistol>({0.0f, 0.0f, 0.0f}, 10.0f, 1.0f);
        other->AttackSpesific(0.0f, glm::vec3(0.0f));
        EXPECT_EQ(other->isThereTarget, !c.marked);
        Run(1.5f);
        world->Destroy(&enemy->gameObject());
        world->Destroy(&gun->gameObject());
        world->Destroy(&other->gameObject());
        Frames(1);
    }
}

TEST_F(SingleShot, APistolFiresAllItsShotsInOneFrameAndTheMultiCrossbowShootsDistinctEnemies) {
    Enemy* only = Standing({0.0f, 2.0f, 0.0f}, 100.0f);
    GunPistol* pistol = Make<GunPistol>({0.0f, 0.0f, 0.0f});
    pistol->bulletCount = 3;
    pistol->AttackSpesific(0.0f, glm::vec3(0.0f));
    EXPECT_EQ(Targets(), std::vector<engine::Transform*>(3, &only->transform()));
    Run(2.0f);
    world->Destroy(&only->gameObject());
    Frames(1);

    // Three enemies, five shots: three, the nearest first and the farthest of what is left last;
    // the multi-crossbow ranges from itself.
    Enemy* nearest = Standing({11.0f, 0.0f, 0.0f});
    Enemy* middle = Standing({13.0f, 0.0f, 0.0f});
    Enemy* farthest = Standing({15.0f, 0.0f, 0.0f});
    for (int trial = 0; trial < 4; ++trial) {
        GunCrossbowMultiple* multi = Make<GunCrossbowMultiple>({10.0f, 0.0f, 0.0f}, 6.0f, 1.0f);
        multi->bulletCount = 5;
        multi->AttackSpesific(0.0f, glm::vec3(0.0f));
        const std::vector<engine::Transform*> shots = Targets();
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_EQ(std::set<engine::Transform*>(shots.begin(), shots.end()),
                  (std::set<engine::Transform*>{&nearest->transform(), &middle->transform(), &farthest->transform()}));
        EXPECT_EQ(shots.front(), &nearest->transform()) << "the first shot takes the nearest";
        Run(2.0f);
        world->Destroy(&multi->gameObject());
    }
    GunCrossbowMultiple* single = Make<GunCrossbowMultiple>({10.0f, 0.0f, 0.0f}, 6.0f, 1.0f);
    single->AttackSpesific(0.0f, glm::vec3(0.0f));
    EXPECT_EQ(Targets(), std::vector<engine::Transform*>{&nearest->transform()}) << "one shot: the nearest";
}

TEST_F(SingleShot, TheStrongestWeaponThrowsFromTheHandAfterItsCountThenHidesAndGuardsIfTheTargetIsStillThere) {
    engine::GameObject* handObject = world->CreateObject("Hand");
    auto* hand = handObject->AddComponent<HandAttackAnimation>();
    hand->_waitingSpeed = 6.0f;
    engine::GameObject* held = world->CreateObject("Held");
    GunPistol* gun = Make<GunPistol>({0.0f, 0.0f, 0.0f}, 10.0f, 11.0f);
    gun->strongestWeapon = true;
    gun->strongWeaponProjectileGO = held;
    gun->handAttackAnimation = hand;
    gun->projectileSpeed = 0.1f;  // the bolt takes 2 s, so the guard comes first

    Enemy* enemy = Standing({0.0f, 2.0f, 0.0f}, 10.0f);
    gun->AttackSpesific(0.0f, glm::vec3(0.0f));
    EXPECT_TRUE(Targets().empty()) << "the shot waits for the hand";
    Run(5.0f * kFrame);
    EXPECT_TRUE(Targets().empty());
    Run(6.0f * kFrame);  // about 1/6 s after the trigger
    EXPECT_EQ(Targets(), std::vector<engine::Transform*>{&enemy->transform()});
    EXPECT_FALSE(held->activeSelf()) << "the weapon has left the hand";
    EXPECT_FALSE(hero->attackAnimActive) << "the hero played its attack pose";
    EXPECT_TRUE(enemy->isTargetable) << "the guard comes after the hand's 0.5 s";
    Run(0.52f);
    EXPECT_TRUE(held->activeSelf());
    EXPECT_FALSE(enemy->isTargetable) << "then the guard: 11 will kill 10";

    // A target gone during the count: no shot, the weapon stays in the hand.
    Run(2.0f);
    gun->projectileSpeed = 2.0f;
    Enemy* runner = Standing({0.0f, 3.0f, 0.0f}, 10.0f);
    gun->AttackSpesific(0.0f, glm::vec3(0.0f));
    world->Destroy(&runner->gameObject());
    Run(0.3f);
    EXPECT_TRUE(Targets().empty());
    EXPECT_TRUE(held->activeSelf());

    // A target destroyed while the hand waits: the guard looks for it and finds nothing.
    Enemy* late = Standing({0.0f, 3.0f, 0.0f}, 10.0f);
    gun->AttackSpesific(0.0f, glm::vec3(0.0f));
    Run(0.25f);
    world->Destroy(&late->gameObject());
    Run(0.6f);
    EXPECT_TRUE(held->activeSelf());

    // A hand with no speed would count for ever: it throws at once.
    Run(2.0f);
    hand->_waitingSpeed = 0.0f;
    Enemy* still = Standing({0.0f, 2.5f, 0.0f}, 10.0f);
    gun->AttackSpesific(0.0f, glm::vec3(0.0f));
    EXPECT_EQ(Targets(), std::vector<engine::Transform*>{&still->transform()});
    const engine::Handle<engine::GameObject> stillObject(&still->gameObject());  // the throw may kill it
    Run(2.5f);
    if (engine::GameObject* object = stillObject.Get()) world->Destroy(object);
    Frames(1);

    // The strongest weapon with nothing in its hand does nothing for the shot.
    gun->strongWeaponProjectileGO.Reset();
    Run(2.0f);
    Standing({0.0f, 2.5f, 0.0f}, 10.0f);
    gun->AttackSpesific(0.0f, glm::vec3(0.0f));
    Run(0.5f);
    EXPECT_TRUE(Targets().empty());
}

TEST_F(SingleShot, TheGunBaseTurnsInAnEighthOfASecondToHalfTheAngleOfItsTargetSeenFiveBelow) {
    GunPistol* gun = Make<GunPistol>({0.0f, 0.0f, 0.0f});
    engine::GameObject* base = world->CreateObject("GunBase");
    gun->gunBaseTR = &base->transform();
    engine::GameObject* target = world->CreateObject("Target");
    target->transform().SetPosition({1.0f, -4.0f, 0.0f});  // atan2(1, -4 + 5) = 45 degrees
    gun->TurnToTargetRotation(&target->transform());
    Run(4.0f * kFrame);
    const float halfway = base->transform().eulerAngles().y;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 22.0f);
    Run(6.0f * kFrame);
    EXPECT_NEAR(base->transform().eulerAngles().y, 22.5f, 1e-3f);
}

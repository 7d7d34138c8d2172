/*
 * Checks how the hero reacts to wall health, targets, defeat and new guns by calling its methods
 * directly and reading the outcome from scene objects. The fixture fills the hero's animator,
 * gesture and hand fields before a test body runs, because poses and gestures are written to those
 * lists. Where time matters, the tests step it through Frames or Run, so cooldowns and swings are
 * measured in simulated time.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "flow/GameEventSystem.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/HandAttackAnimation.h"
#include "units/Targeter.h"
#include "weapons/GunSystem.h"
#include "weapons/WeaponCooldownManager.h"

using unitstest::UnitsTestWorld;

namespace {

// A gun with no shot of its own.
struct IdleGun final : GunSystem {
    void AttackSpesific(float, glm::vec3) override {}
};

class CountingCooldowns : public WeaponCooldownManager {
public:
    int closes = 0;
    void CooldownPanelClose() override { ++closes; }
};

class Hero : public UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        MakeBase();
        animator = hero->gameObject().AddComponent<engine::Animator>();
        hero->characterAnim = animator;
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* gesture = world->CreateObject("Gesture" + std::to_string(i));
            hero->gestureList_GO.emplace_back(gesture);
        }
        // The hands hang under the hero with y values of 0, 0.1, 0.2 and 0.3, so a pose that
        // overwrote more than x would show: hand 2 must keep its y of 0.2.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* hand = world->CreateObject("Hand" + std::to_string(i), &hero->transform());
            hand->transform().SetLocalPosition({0.0f, 0.1f * float(i), 0.3f});
            hero->handListGO.emplace_back(hand);
        }
        Frames(1);
    }
    // Gives the index of the one active gesture, -1 when none is active and -2 once a second is
    // found. A match with an index therefore also proves that the other gestures are hidden.
    int ShownGesture() const {
        int shown = -1;
        for (size_t i = 0; i < hero->gestureList_GO.size(); ++i)
            if (hero->gestureList_GO[i]->activeSelf()) {
                if (shown != -1) return -2;
                shown = int(i);
            }
        return shown;
    }
    float HandX(int i) const { return hero->handListGO[size_t(i)]->transform().localPosition().x; }
    engine::Animator* animator = nullptr;
};

}  // namespace

TEST_F(Hero, TheFaceShowsOneGestureChosenByTheWallsHealthRatio) {
    // With a maximum of 100 the first number reads as a percentage. The face changes between 80
    // and 75, and 25 and 0 share gesture 4; gesture 5 is the one expected on defeat.
    const std::pair<float, int> cases[] = {{100, 0}, {80, 1}, {75, 2}, {50, 3}, {25, 4}, {0, 4}};
    for (auto [current, gesture] : cases) {
        hero->HealthRatioCheck(current, 100.0f);
        EXPECT_EQ(ShownGesture(), gesture) << current;
    }
}

TEST_F(Hero, AnAttackPoseTurnsTowardTheTargetAndWaitsOutItsCooldown) {
    hero->attackCooldown = 0.5f;
    engine::GameObject* target = world->CreateObject("Target");
    target->transform().SetPosition({5.0f, 0.0f, 0.0f});
    hero->AttackAnim(&target->transform());
    EXPECT_EQ(animator->GetTrigger("attackright"), true);
    const float right[4] = {-0.264f, 0.2f, -0.287f, 0.229f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(HandX(i), right[i]);
    EXPECT_FLOAT_EQ(hero->handListGO[2]->transform().localPosition().y, 0.2f) << "y and z are kept";

    target->transform().SetPosition({0.0f, 3.0f, 0.0f});  // exactly at the hero's x
    // No time has passed since the first pose, so the 0.5 s cooldown rejects this call although
    // the target has moved; the 0.6 s run below outlasts it.
    hero->AttackAnim(&target->transform());
    EXPECT_FLOAT_EQ(HandX(0), right[0]) << "a second pose inside the cooldown is ignored";
    Run(0.6f);
    hero->AttackAnim(&target->transform());
    // The left pose mirrors the right one with the hands of each pair swapped: left[0] = -right[1]
    // = -0.2 and left[1] = -right[0] = 0.264. It also settles that a target at the hero's own x
    // counts as left.
    const float left[4] = {-0.2f, 0.264f, -0.229f, 0.287f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(HandX(i), left[i]);
    EXPECT_TRUE(animator->GetTrigger("attackleft"));
}

TEST_F(Hero, TheTuningFactorsAreCopiedIntoGlobalsEveryFrame) {
    tuning.defaultRangeFactor = 1.25f;
    tuning.defaultMoveSpeedFactor = 1.0f;
    // The globals start at 9, which no expectation uses, so a factor that is not copied fails. The
    // last two factors are not set here and are expected at 1 from the tuning as it stands.
    Globals::defaultRangeFactor = 9.0f;
    Globals::defaultMoveSpeedFactor = 9.0f;
    Globals::attackCooldownFactor = 9.0f;
    Globals::defaultExplosionFactor = 9.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Globals::defaultRangeFactor, 1.25f);
    EXPECT_FLOAT_EQ(Globals::defaultMoveSpeedFactor, 1.0f);
    EXPECT_FLOAT_EQ(Globals::attackCooldownFactor, 1.0f);
    EXPECT_FLOAT_EQ(Globals::defaultExplosionFactor, 1.0f);
}

TEST_F(Hero, TheNearestLiveEnemyBecomesTheTargetOfTheHeroAndItsTargeter) {
    auto* targeter = hero->gameObject().AddComponent<Targeter>();
    PlayerManager* registry = MakeRegistry();
    auto standing = [&](glm::vec3 at) {
        Enemy* enemy = MakeEnemy(at);
        enemy->byBoss = true;
        registry->AddEnemyList(enemy);
        return enemy;
    };
    hero->SelectTarget();
    EXPECT_FALSE(hero->targetEnemy);
    Enemy* far = standing({6.0f, 0.0f, 0.0f});
    Enemy* near = standing({0.0f, 3.0f, 0.0f});
    // At the same distance of 3 as the enemy listed just before it, so an equal distance must not
    // replace the best one found so far.
    Enemy* tie = standing({3.0f, 0.0f, 0.0f});
    (void)far;
    hero->SelectTarget();
    EXPECT_EQ(hero->targetEnemy.Get(), &near->transform()) << "the earlier of two equal distances";
    EXPECT_EQ(targeter->targetTr.Get(), &near->transform());
    EXPECT_EQ(targeter->targetTrMachinegun.Get(), &near->transform());
    (void)tie;
}

TEST_F(Hero, DefeatStopsTheGunsShowsTheLastGestureAndHidesTheHands) {
    auto* cooldowns = world->CreateObject("Cooldowns")->AddComponent<CountingCooldowns>();
    int stops = 0;
    GameEventSystem::GunStop.Add([&stops] { ++stops; });
    hero->PlayerFail();
    EXPECT_EQ(hero->currentBehaviour, PlayerStates::dead);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(cooldowns->closes, 1);
    EXPECT_EQ(ShownGesture(), 5);
    EXPECT_TRUE(animator->GetTrigger("fail"));
    for (auto& hand : hero->handListGO) EXPECT_FALSE(hand->activeSelf());
}

TEST_F(Hero, AHandRecoilsSwingsAndComesBackToRest) {
    engine::GameObject* hand = world->CreateObject("Hand");
    hand->transform().SetPosition({1.0f, 1.0f, 0.0f});
    engine::GameObject* moving = world->CreateObject("Anim", &hand->transform());
    auto* swing = hand->AddComponent<HandAttackAnimation>();
    swing->handID = 1;
    swing->animTR = &moving->transform();
    // The target lies straight above the hand, which is at y 1, so the whole swing shows in y: 1 -
    // 0.2 = 0.8 at the recoil, then 1 + 0.2 = 1.2 nine frames after the start.
    swing->AttackAnimation({1.0f, 5.0f, 0.0f});
    Frames(4);
    EXPECT_NEAR(moving->transform().position().y, 0.8f, 1e-4f) << "first it recoils 0.2 away from the target";
    Frames(5);
    EXPECT_NEAR(moving->transform().position().y, 1.2f, 1e-4f) << "then it ends phase one 0.2 toward it";
    Run(0.3f);
    EXPECT_NEAR(glm::length(moving->transform().localPosition()), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the absolute dot product with the
    // identity is compared instead of the components.
    EXPECT_NEAR(glm::abs(glm::dot(moving->transform().localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);
}

TEST_F(Hero, TheGunSetUpPutsTheFirstStrongestGunInTheHandAndTheOthersOnTheGunAnchor) {
    engine::GameObject* hand = world->CreateObject("Hand");
    hand->transform().SetPosition({1.0f, 2.0f, 0.0f});
    auto* swing = hand->AddComponent<HandAttackAnimation>();
    engine::GameObject* anchor = world->CreateObject("GunAnchor");
    anchor->transform().SetPosition({-1.0f, 0.5f, 0.0f});
    auto prototype = [&](const char* name, float damage) {
        engine::GameObject* object = world->CreateObject(name);
        GunSystem* gun = object->AddComponent<IdleGun>();
        gun->prjectileDamage = damage;
        object->SetActive(false);
        return engine::Handle<GunSystem>(gun);
    };
    const std::vector<engine::Handle<GunSystem>> guns = {prototype("Weak", 5.0f), prototype("StrongA", 9.0f),
                                                         prototype("StrongB", 9.0f)};
    // With damages 5, 9 and 9, StrongA goes to the hand, while Weak and StrongB go to the anchor.
    // The last argument is the ID that the hand's animation receives.
    hero->GunSetUp(&hand->transform(), &anchor->transform(), guns, 2);
    ASSERT_EQ(hero->currentGuns.size(), 3u);
    int inHand = 0;
    for (auto& made : hero->currentGuns) {
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->gameObject().activeInHierarchy());
        if (made->transform().parent() == &hand->transform()) {
            ++inHand;
            EXPECT_EQ(made->gameObject().name(), "StrongA") << "the first of equal damages";
            EXPECT_TRUE(made->strongestWeapon);
            EXPECT_EQ(made->handAttackAnimation.Get(), swing);
            EXPECT_EQ(made->transform().position(), hand->transform().position());
        } else {
            EXPECT_EQ(made->transform().parent(), &anchor->transform());
            EXPECT_FALSE(made->strongestWeapon);
            EXPECT_EQ(made->transform().position(), anchor->transform().position());
        }
    }
    EXPECT_EQ(inHand, 1);
    EXPECT_EQ(swing->handID, 2);

    // A strongest gun without damage is not made at all; the others still go on the anchor.
    hero->currentGuns.clear();
    const size_t anchored = anchor->transform().children().size();
    // Dummy is the strongest at 0 and is dropped, yet Minus is still placed at -1, so the damage
    // condition applies to the strongest gun alone. With no gun in the hand, its ID stays 2
    // instead of becoming 3.
    hero->GunSetUp(&hand->transform(), &anchor->transform(), {prototype("Dummy", 0.0f), prototype("Minus", -1.0f)}, 3);
    ASSERT_EQ(hero->currentGuns.size(), 1u);
    EXPECT_EQ(hero->currentGuns[0]->gameObject().name(), "Minus");
    EXPECT_EQ(hero->currentGuns[0]->transform().parent(), &anchor->transform());
    EXPECT_FALSE(hero->currentGuns[0]->strongestWeapon);
    EXPECT_EQ(anchor->transform().children().size(), anchored + 1);
    EXPECT_EQ(swing->handID, 2) << "the hand is not given to a gun that was not made";
}

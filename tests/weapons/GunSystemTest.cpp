/*
 * Runs a gun through its frame timer, its manual trigger and the static start and stop events, and
 * checks the shots it records. Starting a gun adds a step to its OnUpdate; while the gate is open
 * the step adds frame time to the timer, and a timer past the attack interval fires a shot and
 * falls back to 0. The fixture opens the gate before the test body, and tests close it again by
 * clearing Globals::gameActive2. A recorded shot is a pair: the interval used, then the launch
 * position.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "tests/weapons/WeaponsTestWorld.h"

using weaponstest::kFrame;
using weaponstest::RecordingGun;
using weaponstest::WeaponsTestWorld;

namespace {

class GunTimer : public WeaponsTestWorld {
protected:
    void SetUp() override {
        WeaponsTestWorld::SetUp();
        gun = MakeGun({1.0f, 2.0f, 0.0f});
        OpenGate();
    }
    // Made anew for a test and owned by the world, which can destroy it; the pointer is not to be
    // used after that.
    RecordingGun* gun = nullptr;
};

}  // namespace

TEST_F(GunTimer, TheIntervalIsTheCooldownTimesItsFactorOverOnePlusTheAttackSpeedPercents) {
    // Card and skill percents are added before they divide. Row three: 1.0 * 1.5 / (1 + 50 / 100)
    // = 1.0.
    const struct {
        float cooldown, factor, card, skill, interval;
    } cases[] = {
        {2.0f, 1.0f, 60.0f, 40.0f, 1.0f},  // card + skill 100 %: half
        {2.0f, 1.0f, 0.0f, 0.0f, 2.0f},
        {1.0f, 1.5f, 50.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.0f, 0.0f, 0.0f},    // fires on every frame with the gate open
    };
    for (const auto& c : cases) {
        gun->attackCooldown = c.cooldown;
        Globals::attackCooldownFactor = c.factor;
        Globals::attackSpeedUpgradeValue = c.card;
        Globals::attackSpeedAbility = c.skill;
        EXPECT_NEAR(gun->AttackInterval(), c.interval, 1e-5f) << c.cooldown << " " << c.factor << " " << c.card;
    }
}

TEST_F(GunTimer, ATimerExactlyAtTheIntervalWaitsAndTheNextFrameFiresDroppingTheOvershoot) {
    gun->attackCooldown = 0.5f;
    gun->GunStart();
    // With the gate open the next frame would add 1/60 s and carry the timer past 0.5 before the
    // comparison at the limit could be seen.
    Globals::gameActive2 = false;  // holds the timer where it is put
    gun->attackCooldowmTimer = 0.5f;
    Frames(3);
    EXPECT_TRUE(gun->shots.empty()) << "exactly at the interval is not past it";
    // The timer now reaches 0.5 + 1/60 = 0.517, past the interval, so this one frame fires; the
    // extra 0.017 is not carried into the next interval.
    Globals::gameActive2 = true;
    Frames(1);
    ASSERT_EQ(gun->shots.size(), 1u);
    EXPECT_FLOAT_EQ(gun->shots[0].first, 0.5f) << "the interval just used";
    EXPECT_EQ(gun->shots[0].second, glm::vec3(1.0f, 2.0f, 0.0f)) << "from the launch point";
    EXPECT_EQ(gun->attackCooldowmTimer, 0.0f) << "the overshoot is dropped";
}

TEST_F(GunTimer, TimedShotsComeEveryIntervalAndAZeroCooldownFiresEveryFrame) {
    gun->attackCooldown = 0.51f;  // 31 frames of 1/60 s pass it
    gun->GunStart();
    // 3.05 s is 183 frames. 30 frames make 0.5 s, short of 0.51, so a shot needs 31; the fifth
    // falls on frame 155 and a sixth would need frame 186.
    Run(3.05f);
    EXPECT_EQ(gun->shots.size(), 5u) << "one shot every 31 frames in 183";

    // At interval 0 the frame time added by the step is already past the limit, hence ten shots in
    // ten frames.
    RecordingGun* rapid = MakeGun();
    rapid->attackCooldown = 0.0f;
    rapid->GunStart();
    Frames(10);
    EXPECT_EQ(rapid->shots.size(), 10u);
}

TEST_F(GunTimer, AClosedGateHoldsTheTimerYetAShrunkIntervalFiresOnceAsWritten) {
    gun->attackCooldown = 1.0f;
    gun->GunStart();
    Run(0.8f);
    Globals::gameActive2 = false;  // the board phase
    const float held = gun->attackCooldowmTimer;
    Run(2.0f);
    // Exact equality is meant: a closed gate adds nothing at all to the timer.
    EXPECT_EQ(gun->attackCooldowmTimer, held);
    EXPECT_TRUE(gun->shots.empty());
    // 1.0 / (1 + 100 / 100) = 0.5. The gate stops the adding but not the comparison, so the held
    // 0.8 fires on the first frame; on the second the timer is 0 and stays below 0.5.
    Globals::attackSpeedUpgradeValue = 100.0f;  // interval 0.5, below the held 0.8
    Frames(2);
    EXPECT_EQ(gun->shots.size(), 1u) << "one shot although the gate is closed, then the timer is 0 and holds";
}

TEST_F(GunTimer, EachStartAddsATimerStepSoTwoStartsFireTwiceAsOftenAndOneStopEndsBoth) {
    gun->attackCooldown = 0.51f;
    gun->GunStart();
    gun->GunStart();
    // Both steps feed the same timer, so 183 frames hold 366 steps and about 366 / 31 = 11 shots;
    // the check asks for at least 10.
    Run(3.05f);
    const size_t doubled = gun->shots.size();
    EXPECT_GE(doubled, 10u) << "two steps a frame: about twice the five shots of one start";
    gun->GunStop();
    EXPECT_FALSE(gun->OnUpdate);
    Run(2.0f);
    EXPECT_EQ(gun->shots.size(), doubled);

    // A step added after something else in OnUpdate runs besides it.
    int other = 0;
    // The assignment replaces whatever OnUpdate held, so it has to come before GunStart, which
    // adds its step beside it.
    gun->OnUpdate = [&other] { ++other; };
    gun->GunStart();
    // Changing the cooldown after the start still works, since the interval is worked out anew
    // while the gun runs.
    gun->attackCooldown = 0.0f;
    Frames(3);
    EXPECT_EQ(other, 3);
    EXPECT_EQ(gun->shots.size(), doubled + 3);
}

TEST_F(GunTimer, TheManualTriggerFiresOnceWithCooldownZeroOnAGunNeverStarted) {
    // The manual trigger passes by both the game state and the timer, and hands 0 to the shot as
    // its interval.
    Globals::gameActive = false;
    gun->ManuelAttack();
    ASSERT_EQ(gun->shots.size(), 1u);
    EXPECT_EQ(gun->shots[0].first, 0.0f);
    EXPECT_EQ(gun->shots[0].second, glm::vec3(1.0f, 2.0f, 0.0f));
    Run(1.0f);
    EXPECT_EQ(gun->shots.size(), 1u) << "no timer runs";
}

TEST_F(GunTimer, ARegisteredGunStartsAndStopsWithTheStaticEventsUntilItIsRemoved) {
    // Interval 0 turns frames into shots, so the count tells exactly how many frames the gun was
    // running.
    gun->attackCooldown = 0.0f;
    gun->RegisterGun();
    GameEventSystem::GunStartEvent();
    Frames(2);
    EXPECT_EQ(gun->shots.size(), 2u);
    GameEventSystem::GunStopEvent();
    Frames(2);
    EXPECT_EQ(gun->shots.size(), 2u);
    gun->RemoveGun();
    GameEventSystem::GunStartEvent();
    Frames(2);
    EXPECT_EQ(gun->shots.size(), 2u);
}

TEST_F(GunTimer, ADestroyedRegisteredGunLeavesTheStaticEvents) {
    // The event lists are static and outlive the world, so sizes are compared with those from
    // before the registration and not with 0.
    const size_t starts = GameEventSystem::GunStart.size();
    const size_t stops = GameEventSystem::GunStop.size();
    gun->RegisterGun();
    ASSERT_EQ(GameEventSystem::GunStop.size(), stops + 1);
    world->Destroy(&gun->gameObject());
    Frames(1);
    EXPECT_EQ(GameEventSystem::GunStart.size(), starts);
    EXPECT_EQ(GameEventSystem::GunStop.size(), stops) << "the level end's GunStop would call a freed gun";
    // Raised once more after the gun is gone: an entry left in the list would be called here.
    GameEventSystem::GunStopEvent();
}

TEST_F(GunTimer, StartingTheStrongestWeaponShowsTheWeaponInTheHand) {
    engine::GameObject* held = world->CreateObject("Held");
    held->SetActive(false);
    gun->strongWeaponProjectileGO = held;
    gun->GunStart();
    EXPECT_FALSE(held->activeSelf()) << "only the strongest weapon shows it";
    gun->strongestWeapon = true;
    gun->GunStart();
    EXPECT_TRUE(held->activeSelf());
}

TEST_F(GunTimer, AGunWithoutALaunchPointSaysSoOnceAndFiresNothing) {
    ExpectError("has no launch point");
    gun->projectileSpawnPosTR.Reset();
    // One manual trigger and three frames at interval 0 make four attempts to fire, yet the log
    // holds a single error.
    gun->ManuelAttack();
    gun->attackCooldown = 0.0f;
    gun->GunStart();
    Frames(3);
    EXPECT_TRUE(gun->shots.empty());
    EXPECT_EQ(LoggedErrors().size(), 1u);
}

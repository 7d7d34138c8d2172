/*
 * Checks how the wall takes hits, heals and falls. A hit goes through a dodge roll, then the
 * defence percentage, then armour, and what is left lowers health; along the way it may flash the
 * sprite, vibrate and restart regeneration. Upgrade and ability values come from Globals, which
 * tests set before the call that reads them. Regeneration runs over time and ticks while the
 * battle gate is open, so tests that expect a tick call OpenGate first.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "flow/GameManager.h"
#include "flow/VibratoManager.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/ArmorBar.h"

using unitstest::SeedForFirstPercent;
using unitstest::UnitsTestWorld;

namespace {

class Wall : public UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        // MakeBase also sets a reactive time of 2 s and a regeneration period of 1 s, on which the
        // time steps of the regeneration tests are built.
        MakeBase(100.0f);
        Frames(1);  // the wall's start fills it
    }
    /// The next hit on the wall draws `percent` as its dodge roll.
    void NextRoll(int percent) { world->random().Seed(SeedForFirstPercent(percent)); }
    // Reads the tint from the missing green: a white sprite gives 0, a fully red one gives 1.
    float WallRed() const { return 1.0f - wallSprite->color.g; }
};

}  // namespace

TEST_F(Wall, DodgeAndDefenceDecideTheDamageByOneRollPerHit) {
    Globals::dodgeUpgradeValue = 10.0f;
    Globals::dodgeAbility = 5.0f;
    Globals::defenseUpgradeValue = 20.0f;
    Globals::defenseAbility = 5.0f;
    // Upgrade and ability add up to 10 + 5 = 15 percent, and a roll up to and including 15 dodges.
    // The seed must be set right before the hit, since another draw in between would use up the
    // chosen roll.
    NextRoll(15);
    wall->GetDamage(8.0f, nullptr, 0, 0);
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f) << "a roll of 15 is dodged";
    EXPECT_GT(WallRed(), 0.5f) << "a dodged hit with no armour still flashes";

    NextRoll(16);
    // Defence is 20 + 5 = 25 percent, so 8 * 0.75 = 6 reaches the wall.
    wall->GetDamage(8.0f, nullptr, 0, 0);
    EXPECT_FLOAT_EQ(wall->currentHealth, 94.0f) << "8 less 25 % defence";
}

TEST_F(Wall, ADefenceOfAHundredPercentOrMoreNeverTurnsAHitIntoArmour) {
    // Without a floor at zero, 10 * (1 - 1.5) = -5 would be taken from the armour and raise it
    // from 5 to 10.
    Globals::defenseUpgradeValue = 150.0f;
    wall->currentArmor = 5.0f;
    wall->GetDamage(10.0f, nullptr, 0, 0);
    EXPECT_FLOAT_EQ(wall->currentArmor, 5.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f);
}

TEST_F(Wall, ArmourThatTakesTheWholeHitLeavesTheWallUnflashed) {
    wall->currentArmor = 10.0f;
    wall->GetDamage(9.0f, nullptr, 0, 0);
    // 10 - 9 leaves 1 armour and nothing for health. The flash follows damage that gets past the
    // armour, in contrast to the dodged hit on a wall without armour.
    EXPECT_FLOAT_EQ(wall->currentArmor, 1.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f);
    EXPECT_FLOAT_EQ(WallRed(), 0.0f);
}

TEST_F(Wall, TheRedFlashJumpsToRedAndIsWhiteAgainAfterAFifthOfASecond) {
    wall->GetDamage(1.0f, nullptr, 0, 0);
    EXPECT_GT(WallRed(), 0.3f);
    // Three frames are 0.05 s, well inside the flash. The later step ends at 0.3 s, past its 0.2
    // s, so the tint has to be gone.
    Frames(3);
    EXPECT_FLOAT_EQ(WallRed(), 1.0f) << "the blend saturates while 5 |sin(pi c)| is at least 1";
    Run(0.25f);
    EXPECT_NEAR(WallRed(), 0.0f, 1e-5f);
}

TEST_F(Wall, AWallHitVibratesOnlyWhenItReachesHealth) {
    world->CreateObject("Haptics")->AddComponent<VibratoManager>();
    Frames(1);
    // Cleared after the manager's first frame, so that the record holds nothing but what the two
    // hits cause.
    engine::Haptics::ClearRecord();
    wall->currentArmor = 50.0f;
    wall->GetDamage(5.0f, nullptr, 0, 0);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    wall->currentArmor = 0.0f;
    wall->GetDamage(5.0f, nullptr, 0, 0);
    EXPECT_EQ(engine::Haptics::Recorded().size(), 1u);
}

TEST_F(Wall, TotalHealthAddsTheMaxHealthCardAndSkillAndRefills) {
    Globals::maxHealthUpgradeValue = 20.0f;
    Globals::maxHealthAbility = 10.0f;
    wall->currentHealth = 40.0f;
    // 100 + 20 + 10 = 130, and the wall is filled from 40 to that total.
    wall->TotalHealthInitialize();
    EXPECT_FLOAT_EQ(wall->totalHealth, 130.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 130.0f);

    Globals::currentLevelIndex = 3;
    wall->currentHealth = 70.0f;
    // The level index 3 adds another 30 to the total. Unlike TotalHealthInitialize, this call
    // leaves the current health at 70.
    wall->HealthInitialize();
    EXPECT_FLOAT_EQ(wall->totalHealth, 100.0f + 30.0f + 30.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 70.0f);
}

TEST_F(Wall, ARepairRefillsToTheBaseMaximumAndNeverLowersAWallRaisedAboveIt) {
    // A max-health card has raised the total to 130; the base maximum stays 100.
    Globals::maxHealthUpgradeValue = 30.0f;
    wall->TotalHealthInitialize();
    // The result is the larger of the current health and 100: 40 rises to 100, while 120 stays
    // although it is below the total of 130.
    const struct {
        float before, after;
    } cases[] = {{40.0f, 100.0f}, {100.0f, 100.0f}, {120.0f, 120.0f}, {130.0f, 130.0f}};
    for (const auto& c : cases) {
        wall->currentHealth = c.before;
        wall->HealthRepair();
        EXPECT_FLOAT_EQ(wall->currentHealth, c.after) << "from " << c.before;
    }
}

TEST_F(Wall, AHealWorksAgainstTheTotalAndDoesNothingAtFullHealth) {
    wall->HealthRegen(50.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f);
    wall->currentHealth = 30.0f;
    wall->HealthRegen(50.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 80.0f);
    // 80 + 50 would be 130, so the heal is cut at the total of 100.
    wall->HealthRegen(50.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f);
}

TEST_F(Wall, RegenerationWaitsItsReactiveTimeThenTicksOncePerPeriodUpToTheTotal) {
    OpenGate();
    Globals::wallRegenUpgradeValue = 5.0f;
    wall->currentHealth = 81.0f;
    wall->GetDamage(1.0f, nullptr, 0, 0);  // 80, and the regeneration starts
    // Ticks fall at 2, 3, 4 and 5 s after the hit. The checks at 1.9, 2.1, 3.1 and 5.1 s therefore
    // see 80, 85, 90 and 100.
    Run(1.9f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 80.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 85.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 90.0f);
    Run(2.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f) << "95 + 5 does not exceed the total";
    Run(1.0f);
    EXPECT_FALSE(wall->RegenerationRunning()) << "it ends after the period at full health";
}

TEST_F(Wall, RegenerationCapsAtTheTotalAndHoldsWhileTheBattleIsPaused) {
    OpenGate();
    Globals::wallRegenUpgradeValue = 5.0f;
    wall->currentHealth = 98.0f;
    wall->GetDamage(1.0f, nullptr, 0, 0);
    Globals::gameActive2 = false;
    Run(4.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 97.0f);
    Globals::gameActive2 = true;
    // The two-second wait ran out during the pause, so the tick comes as soon as the gate opens.
    // 97 + 5 = 102 is cut to 100, and the regeneration ends there without another period.
    Run(0.1f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 100.0f);
    EXPECT_FALSE(wall->RegenerationRunning());
}

TEST_F(Wall, AHitRestartsTheRegenerationSoThatOnlyOneTicks) {
    OpenGate();
    Globals::wallRegenUpgradeValue = 1.0f;
    wall->currentHealth = 51.0f;
    wall->GetDamage(1.0f, nullptr, 0, 0);
    Run(2.5f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 51.0f) << "the first tick";
    // The battle pauses: the sequence waits for the gate, a wait that never looks at its flag.
    Globals::gameActive2 = false;
    Run(1.0f);
    wall->GetDamage(1.0f, nullptr, 0, 0);  // 50, the regeneration restarts
    Run(3.0f);
    Globals::gameActive2 = true;
    // A first sequence that had survived the restart would tick here as well and give 52.
    Frames(2);
    EXPECT_FLOAT_EQ(wall->currentHealth, 51.0f) << "one tick, not one per sequence ever started";
    Run(1.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 52.0f);
}

TEST_F(Wall, TheWallFallsOnceAndFailsTheLevelAndALaterHitStillRollsAndRestartsRegeneration) {
    world->CreateObject("Game")->AddComponent<GameManager>();
    Frames(1);
    // Opened after the game manager's first frame, which leaves winFailActive false, so the check
    // below sees the fall itself set it.
    OpenGate();
    Globals::wallRegenUpgradeValue = 5.0f;
    engine::GameObject* attacker = world->CreateObject("Attacker");
    attacker->transform().SetPosition({3.0f, 0.0f, 0.0f});
    // The hit of 150 exceeds the 100 health, and the result is held at 0 instead of -50.
    wall->GetDamage(150.0f, &attacker->transform(), 0, 0);
    EXPECT_FALSE(wall->alive);
    EXPECT_FLOAT_EQ(wall->currentHealth, 0.0f);
    EXPECT_FALSE(base->playerAlive);
    EXPECT_EQ(base->currentBehaviour, PlayerStates::dead);
    EXPECT_TRUE(Globals::winFailActive) << "the level failed";

    // A hit on the fallen wall draws its roll and restarts the regeneration, which waits behind
    // the closed battle gate and never heals the wall.
    world->random().Seed(11);
    // A second generator with the same seed takes one draw in step with the hit. The next values
    // agree only if the hit drew exactly once.
    engine::Random expected(11);
    expected.RangeInclusive(1, 100);
    wall->GetDamage(10.0f, nullptr, 0, 0);
    EXPECT_EQ(world->random().RangeInclusive(1, 100), expected.RangeInclusive(1, 100)) << "one roll per hit";
    EXPECT_TRUE(wall->RegenerationRunning());
    // Five seconds cover the reactive time and several periods, so an open gate would have shown
    // up as health.
    Run(5.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 0.0f);
    EXPECT_FALSE(wall->alive);
}

TEST_F(Wall, BattleStartClearsTheArmourAndShowsTheBar) {
    engine::GameObject* bar = world->CreateObject("WallBar");
    // Hidden first, so that the final check proves BattleStart showed it.
    bar->SetActive(false);
    base->healthBarGO = bar;
    auto* armor = world->CreateObject("Armor")->AddComponent<ArmorBar>();
    engine::GameObject* panel = world->CreateObject("ArmorPanel");
    armor->armorPanel_GO = panel;
    wall->_armorBar = armor;
    wall->ArmorRegen(12.0f);
    // Called on the base, which reaches the wall's armour through the playerHealthController set
    // by MakeBase.
    base->BattleStart();
    EXPECT_FLOAT_EQ(wall->currentArmor, 0.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(bar->activeSelf());
}

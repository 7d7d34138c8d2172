// Picking a card: the right shared level and value rise, the card leaves the pool by its rule,
// the panel closes 2 s later, and the battle reads the raised values.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Registry.h"

#include "tests/units/UnitsTestWorld.h"
#include "weapons/GunSystem.h"
#include "tests/upgrades/UpgradeTestWorld.h"

using upgradetest::UpgradeTestWorld;

namespace {

using Floats = UpgradeSettings::Floats UpgradeSettings::*;
using Ints = UpgradeSettings::Ints UpgradeSettings::*;

// Opens the panel through the manager, picks a card, lets game time run and compares Globals with
// the table the card should have read. A pick takes effect at once, but the panel needs another 2
// s to close, so a test must run that time before it opens the panel again. Tests that need a
// certain card put it alone in the manager's upgradeButtons. A second fixture repeats the pick in
// a battle world, where a wall and a gun show the effect of the raised values.
class Pick : public UpgradeTestWorld {
protected:
    // Each group gets its own values, so a card reading another card's group shows up.
    void SetUp() override {
        UpgradeTestWorld::SetUp();
        // The k-th group holds 0.5k, k, 2k, 3k, 4k and 5k, so no two groups agree at the same
        // level. Damage is eighth: 4, 8, 16, 24, 32, 40. Six entries put the maximum at level 5,
        // out of reach of the three picks made below.
        int k = 1;
        for (Floats group : {&UpgradeSettings::fireBall, &UpgradeSettings::cannonBall, &UpgradeSettings::itemLevelUp,
                             &UpgradeSettings::ballMoveSpeed, &UpgradeSettings::coinDropProbability,
                             &UpgradeSettings::attackSpeed, &UpgradeSettings::dodge, &UpgradeSettings::damage,
                             &UpgradeSettings::criticalDamage, &UpgradeSettings::criticalChance,
                             &UpgradeSettings::wallRegen, &UpgradeSettings::energyEarn, &UpgradeSettings::energyRegen,
                             &UpgradeSettings::maxHealth, &UpgradeSettings::weaponMaxHealth, &UpgradeSettings::defense,
                             &UpgradeSettings::luck}) {
            tables.*group = {0.5f * float(k), 1.0f * float(k), 2.0f * float(k), 3.0f * float(k), 4.0f * float(k),
                             5.0f * float(k)};
            ++k;
        }
        for (Ints group : {&UpgradeSettings::_moveCount, &UpgradeSettings::_lighteningCount,
                           &UpgradeSettings::_fireDamageCount, &UpgradeSettings::_poisenDamageCount})
            tables.*group = {0, 1, 2};
        upgradetest::FillLabels(tables);
    }
    /// Opens the panel with `card` alone and picks it.
    void OpenAndPick(UpgradeButton* card) {
        // The panel must be closed and the pool must hold this card alone, or the size check
        // fails. A failed ASSERT returns from this helper but does not stop the calling test.
        manager->RandomUpgradeSelect();
        ASSERT_EQ(manager->randomUpgrades.size(), 1u);
        ASSERT_TRUE(card->moneyButton->Click());
    }
    // Looks in upgradeButtons, the lasting pool, and not in selectableUpgrades, which a pick
    // empties.
    bool InPool(const UpgradeButton* card) const {
        for (const auto& c : manager->upgradeButtons)
            if (c.Get() == card) return true;
        return false;
    }
};

// When a picked card leaves the pool: at no level, once its level is above 2 (so at the third
// pick), or at the first pick.
enum class Leaves { Never, AboveTwo, Always };

// `level` and `value` point at the shared fields the card must raise, and `group` names the table
// they are checked against, so one loop serves every card.
struct TableCase {
    const char* card;
    std::function<UpgradeButton*()> make;
    int* level;
    float* value;
    Floats group;
    Leaves leaves;
};

}  // namespace

// Three picks of each table card, one opening at a time: level 1, 2, 3 and the value of the
// card's own group at that level; the card leaves the pool by its rule.
TEST_F(Pick, EachTableCardRaisesItsOwnLevelAndValueAndLeavesByItsRule) {
    using G = Globals;
    using S = UpgradeSettings;
// Wraps the creation in a function so that no card exists until its own turn in the loop, after
// the pool has been cleared.
#define CARD(Type) [this]() -> UpgradeButton* { return MakeCard<Type>(#Type); }
    const std::vector<TableCase> cases = {
        {"attack speed", CARD(AttackSpeedUpgradeButton), &G::attackSpeedLevel, &G::attackSpeedUpgradeValue, &S::attackSpeed, Leaves::Never},
        {"ball speed", CARD(BallMoveSpeedUpgradeButton), &G::ballMoveSpeedLevel, &G::ballMoveSpeedValue, &S::ballMoveSpeed, Leaves::AboveTwo},
        {"cannon ball", CARD(CannonBallUpgradeButton), &G::cannonBallLevel, &G::cannonBallValue, &S::cannonBall, Leaves::AboveTwo},
        {"coin drop", CARD(CoinDropUpgradeButton), &G::coinDropLevel, &G::coinDropProbabilityValue, &S::coinDropProbability, Leaves::AboveTwo},
        {"critical chance", CARD(CriticalChanceUpgradeButton), &G::criticalChanceLevel, &G::criticalChanceUpgradeValue, &S::criticalChance, Leaves::AboveTwo},
        {"critical damage", CARD(CriticalDamageUpgradeButton), &G::criticalDamageLevel, &G::criticalDamageUpgradeValue, &S::criticalDamage, Leaves::AboveTwo},
        {"damage", CARD(DamageUpgradeButton), &G::damageLevel, &G::damageUpgradeValue, &S::damage, Leaves::AboveTwo},
        {"defence", CARD(DefenseUpgradeButton), &G::defenseLevel, &G::defenseUpgradeValue, &S::defense, Leaves::Never},
        {"dodge", CARD(DodgeUpgradeButton), &G::dodgeLevel, &G::dodgeUpgradeValue, &S::dodge, Leaves::Never},
        {"energy earn", CARD(EnergyEarnUpgradeButton), &G::energyEarnLevel, &G::energyEarnUpgradeValue, &S::energyEarn, Leaves::AboveTwo},
        {"energy regen", CARD(EnergyUpgradeButton), &G::energyRegenLevel, &G::energyRegenUpgradeValue, &S::energyRegen, Leaves::AboveTwo},
        {"fire ball", CARD(FireBallUpgradeButton), &G::fireBallLevel, &G::fireBallValue, &S::fireBall, Leaves::AboveTwo},
        {"item level-up", CARD(ItemLevelUpUpgradeButton), &G::itemLevelUpLevel, &G::itemLevelUpValue, &S::itemLevelUp, Leaves::Always},
        {"luck", CARD(LuckUpgradeButton), &G::luckLevel, &G::luckUpgradeValue, &S::luck, Leaves::Never},
        {"wall max health", CARD(MaxHealthUpgradeButton), &G::maxHealthLevel, &G::maxHealthUpgradeValue, &S::maxHealth, Leaves::AboveTwo},
        {"wall regen", CARD(WallRegenUpgradeButton), &G::wallRegenLevel, &G::wallRegenUpgradeValue, &S::wallRegen, Leaves::AboveTwo},
        {"weapon health", CARD(WeaponMaxHealthUpgradeButton), &G::weaponMaxHealthLevel, &G::weaponMaxHealthUpgradeValue, &S::weaponMaxHealth, Leaves::Never},
    };
#undef CARD
    Frames(1);
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.card);
        // Drops the previous card, so the one made next is alone in the pool and must be the one
        // offered.
        manager->upgradeButtons.clear();
        UpgradeButton* card = c.make();
        for (int pick = 1; pick <= 3; ++pick) {
            // The item level-up card is gone after its first pick; opening an empty pool would
            // fail the size check in OpenAndPick.
            if (!InPool(card)) break;
            OpenAndPick(card);
            EXPECT_EQ(*c.level, pick);
            // The pick number is also the new level, hence the table index: the second damage pick
            // must give 16.
            EXPECT_FLOAT_EQ(*c.value, (tables.*c.group)[size_t(pick)]);
            // Lets the close finish; the next opening would be ignored while it runs.
            Run(2.0f);
            const bool stays = c.leaves == Leaves::Never || (c.leaves == Leaves::AboveTwo && pick <= 2);
            EXPECT_EQ(InPool(card), stays) << "after pick " << pick;
        }
        // Catches a card that left too early: the loop would have stopped with its level below 3.
        EXPECT_EQ(*c.level, c.leaves == Leaves::Always ? 1 : 3);
    }
}

// Every shared field but the run flag, as text.
static std::map<std::string, std::string> SharedFields() {
    // Walks the registry's entries for Globals, so a field registered later is compared with no
    // change here. Each entry is a variant of typed pointers, and visiting it turns the value into
    // text.
    std::map<std::string, std::string> fields;
    for (const auto& [name, ref] : engine::SharedState::All().at("Globals")) {
        // Left out because opening and closing the panel switch this flag, whatever the card does.
        if (name == "gameActive") continue;
        std::visit([&fields, &name](auto* field) {
            // Decided at compile time because std::to_string has no overload for a std::string; an
            // ordinary `if` would not compile for string fields.
            if constexpr (std::is_same_v<std::decay_t<decltype(*field)>, std::string>)
                fields[name] = *field;
            else
                fields[name] = std::to_string(*field);
        }, ref);
    }
    return fields;
}

TEST_F(Pick, ACountCardChangesNoSharedValueAndStaysInThePool) {
    Frames(1);
    // Taken before the cards exist and compared once after all four picks, so a change made by
    // creating, showing or picking a card would appear.
    const auto before = SharedFields();
    for (UpgradeButton* card : std::vector<UpgradeButton*>{
             MakeCard<MoveCountUpgradeButton>("Move", 1, 0, false), MakeCard<LighteningCountUpgradeButton>("Light", 1, 0, false),
             MakeCard<FireDamageUpgradeButton>("Fire", 1, 0, false), MakeCard<PoisenDamageUpgradeButton>("Poison", 1, 0, false)}) {
        SCOPED_TRACE(card->gameObject().name());
        manager->upgradeButtons = {card};
        OpenAndPick(card);
        EXPECT_FALSE(Globals::gameActive);
        Run(2.0f);
        EXPECT_TRUE(Globals::gameActive) << "the pick closes the panel";
        EXPECT_TRUE(InPool(card));
    }
    EXPECT_EQ(SharedFields(), before);
}

// The close: the picked card stays with its effect, the others go at once; 2 s later the panel
// and every card are hidden and the run goes on.
TEST_F(Pick, ThePanelClosesTwoSecondsAfterThePick) {
    // Three cards exactly fill the three places, so each one is shown whatever the draw and the
    // test can click dodge directly.
    auto* damage = MakeCard<DamageUpgradeButton>("Damage");
    auto* dodge = MakeCard<DodgeUpgradeButton>("Dodge");
    auto* luck = MakeCard<LuckUpgradeButton>("Luck");
    Frames(1);
    manager->RandomUpgradeSelect();
    EXPECT_FALSE(Globals::gameActive);
    ASSERT_TRUE(dodge->moneyButton->Click());
    EXPECT_TRUE(Visible(dodge));
    EXPECT_TRUE(dodge->buyParticleGO->activeSelf());
    EXPECT_FALSE(Visible(dodge->moneyButton.Get())) << "one pick per showing";
    EXPECT_FALSE(Visible(damage));
    EXPECT_FALSE(Visible(luck));
    // Both lists are emptied at the pick itself, not at the end of the close.
    EXPECT_TRUE(manager->randomUpgrades.empty());
    EXPECT_TRUE(manager->selectableUpgrades.empty());

    // 1.95 s stops just short of the 2 s close and the further 0.1 s passes it, which pins the
    // delay from both sides.
    Run(1.95f);
    EXPECT_FALSE(Globals::gameActive);
    EXPECT_TRUE(panel->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(Globals::gameActive);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(dodge->gameObject().activeSelf());
}

// Calls the pick method directly, since the button is hidden after the first pick. The refusal
// therefore has to come from the card itself, and a new showing lifts it.
TEST_F(Pick, APickedCardCannotBePickedAgainUntilShownAgain) {
    auto* damage = MakeCard<DamageUpgradeButton>("Damage");
    Frames(1);
    manager->RandomUpgradeSelect();
    damage->BuyUpgradeButton();
    damage->BuyUpgradeButton();
    EXPECT_EQ(Globals::damageLevel, 1);
    Run(2.0f);
    manager->RandomUpgradeSelect();
    damage->BuyUpgradeButton();
    EXPECT_EQ(Globals::damageLevel, 2);
}

namespace {

// Has its own tables and manager because it builds on the units world, not on the upgrade world.
// Each table has three entries, so the single pick of a test goes to level 1 and reads the middle
// one: 20, 25 or 50.
class PickInBattle : public unitstest::UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        Globals::gameActive = true;
        tables.maxHealth = {0, 20, 40};
        tables.defense = {0, 25, 50};
        tables.attackSpeed = {0, 50, 100};
        upgradetest::FillLabels(tables);
        // The starting health of 100 is what the expected totals in the wall tests are worked out
        // from.
        MakeBase(100.0f);
        manager = world->CreateObject("Upgrades")->AddComponent<UpgradeManager>();
        manager->upgradeSettings = &tables;
    }
    /// A card of type Card alone in the pool, opened and picked.
    template <class Card>
    void PickCard() {
        // The card is a bare component with no button wired by the test, so it is picked by a
        // direct call. The panel is still closing on return; a test that needs the battle to go on
        // must run 2 s first.
        engine::GameObject* object = engine::CreateUIObject(*world, "Card");
        Card* card = object->template AddComponent<Card>();
        object->SetActive(false);
        manager->upgradeButtons = {card};
        manager->RandomUpgradeSelect();
        card->BuyUpgradeButton();
    }
    UpgradeSettings tables;
    UpgradeManager* manager = nullptr;
};

// Replaces the attack with a counter, so the gun's timing can be measured without any projectile.
class CountingGun : public GunSystem {
public:
    void AttackSpesific(float, glm::vec3) override { ++shots; }
    int shots = 0;
};

}  // namespace

TEST_F(PickInBattle, TheWallMaxHealthCardRefillsTheWallToItsNewTotal) {
    Frames(1);
    // Starting from a damaged wall tells a refill from a plain addition: adding the card's 20
    // would give 60, while the refill gives 100 + 20 = 120.
    wall->currentHealth = 40.0f;
    PickCard<MaxHealthUpgradeButton>();
    EXPECT_FLOAT_EQ(wall->totalHealth, 120.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 120.0f);
}

TEST_F(PickInBattle, TheWallTakesLessDamageAfterTheDefenceCard) {
    Frames(1);
    // Takes the upgrade's share of dodging out, so that the hit is expected to land.
    Globals::dodgeUpgradeValue = 0.0f;
    PickCard<DefenseUpgradeButton>();
    Run(2.0f);
    OpenGate();
    // Seeded right before the hit, because opening the panel draws from the same generator and
    // would use up the chosen number.
    world->random().Seed(unitstest::SeedForFirstPercent(50));
    wall->GetDamage(20.0f, nullptr, 0, 0);
    // 25 % off 20 leaves 15, and 100 - 15 is 85.
    EXPECT_FLOAT_EQ(wall->currentHealth, 85.0f) << "20 less 25 %";
}

// The gun timer reads the attack-speed value: +50 % fire rate turns a 1 s interval into 2/3 s,
// and over the same battle time the gun fires more often.
TEST_F(PickInBattle, GunsFireFasterAfterTheAttackSpeedCard) {
    auto* gun = world->CreateObject("Gun")->AddComponent<CountingGun>();
    gun->attackCooldown = 1.0f;
    gun->projectileSpawnPosTR = &gun->transform();
    Frames(1);
    gun->GunStart();
    OpenGate();
    Run(6.0f);
    const int before = gun->shots;
    // With no shots in the first span, the comparison at the end would prove little.
    ASSERT_GT(before, 0);

    PickCard<AttackSpeedUpgradeButton>();
    // The level 1 value of 50 divides the interval by 1 + 50 / 100.
    EXPECT_FLOAT_EQ(gun->AttackInterval(), 1.0f / 1.5f);
    Run(2.1f);  // the panel closes; the run was paused meanwhile
    // Reset after the close, so that both counts cover 6 s of battle: roughly six shots at a 1 s
    // interval against roughly nine at 2/3 s.
    gun->shots = 0;
    OpenGate();
    Run(6.0f);
    EXPECT_GT(gun->shots, before);
}

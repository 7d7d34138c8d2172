// What a card shows for its level: name, explanation, gain, cost label, bars and backdrops, and
// its maximum.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/upgrades/UpgradeTestWorld.h"

using upgradetest::UpgradeTestWorld;

namespace {

// Fills one upgrade table, sets the matching level in Globals, then calls a card's own methods and
// reads back its labels, bars, backdrops and button. Most tests call UpgradeValueInit directly,
// with no panel opened, so the level must be set before the call. The last test goes through the
// manager instead: the pool is set to one card, the panel opened, the card picked and the close
// waited out. Tables, manager and card factory come from the shared test world.
class Card : public UpgradeTestWorld {
protected:
    // Pointers to members let one helper fill any group. Labels are numbered by table index, which
    // is also the level, so a card reading the wrong entry shows the wrong number.
    void Group(UpgradeSettings::Floats UpgradeSettings::*values, UpgradeSettings::Ints UpgradeSettings::*cost,
               UpgradeSettings::Texts UpgradeSettings::*names, UpgradeSettings::Texts UpgradeSettings::*explains,
               std::vector<float> v, std::vector<int> c) {
        tables.*values = v;
        tables.*cost = c;
        // Emptied first, because the loop below appends and a second call for the same group would
        // otherwise keep the earlier labels in front.
        tables.*names = {};
        tables.*explains = {};
        for (size_t i = 0; i < v.size(); ++i) {
            (tables.*names).push_back("Name " + std::to_string(i));
            (tables.*explains).push_back("Explain " + std::to_string(i));
        }
    }
// Pastes the group's name into its four member names: GROUP(damage, ...) reaches damage,
// damageCost, damageUpgradeName and damageUpgradeExplain. Callers wrap each vector in parentheses,
// since the preprocessor would split a bare braced list at its commas.
#define GROUP(g, v, c) Group(&UpgradeSettings::g, &UpgradeSettings::g##Cost, &UpgradeSettings::g##UpgradeName, \
                             &UpgradeSettings::g##UpgradeExplain, v, c)
};

// `make` is a function so that each card is built inside the test's loop. An empty `gain` means
// that the label must be cleared.
struct GainCase {
    const char* what;
    std::function<UpgradeButton*(void)> make;
    float from, to;
    int level;
    std::string gain;
};

}  // namespace

// The gain reads the difference of the two values, each rounded to 2 decimals halves to even,
// printed in the shortest form that reads back as the same float.
TEST_F(Card, TheGainTextFollowsTheCardsFormat) {
#define CARD(Type) [this]() -> UpgradeButton* { return MakeCard<Type>(#Type, 1, 5, false); }
    // For halves to even, 0.125 rounds to 0.12 and 1 - 0.12 gives 0.88; rounding the half up would
    // give 0.87. In the float case 0.3f - 0.1f lands one step above 0.2f, hence the long text.
    const std::vector<GainCase> cases = {
        {"percent", CARD(DamageUpgradeButton), 5.0f, 7.5f, 0, "%2.5"},
        {"plus", CARD(EnergyEarnUpgradeButton), 5.0f, 7.5f, 0, "+2.5"},
        {"percent, wall regeneration", CARD(WallRegenUpgradeButton), 1.0f, 3.0f, 0, "%2"},
        {"a float difference", CARD(DodgeUpgradeButton), 0.1f, 0.3f, 0, "%0.20000002"},
        {"halves to even", CARD(LuckUpgradeButton), 0.125f, 1.0f, 0, "%0.88"},
        {"fire ball at level 0", CARD(FireBallUpgradeButton), 0.0f, 10.0f, 0, ""},
        {"fire ball later", CARD(FireBallUpgradeButton), 10.0f, 25.0f, 1, "%15"},
        {"cannon ball at level 0", CARD(CannonBallUpgradeButton), 0.0f, 10.0f, 0, ""},
        {"ball speed, whatever the table", CARD(BallMoveSpeedUpgradeButton), 0.0f, 12.0f, 0, "+%5"},
        {"item level-up, whatever the table", CARD(ItemLevelUpUpgradeButton), 0.0f, 3.0f, 0, "+1 Lv"},
    };
#undef CARD
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeButton* card = c.make();
        // A filler text tells a card that clears its label from one that never touches it, which
        // matters for the level 0 cases expecting an empty gain.
        card->upgradeValue->text = "before";
        card->UpgradeValueTxtInit(c.from, c.to, false, c.level);
        EXPECT_EQ(card->upgradeValue->text, c.gain);
        card->UpgradeValueTxtInit(c.from, c.to, true, c.level);
        EXPECT_EQ(card->upgradeValue->text, c.gain) << "nothing is written at the maximum";
    }
}

TEST_F(Card, ACardShowsItsLevelsNameExplanationCostBarsAndBackdrop) {
    // At level 1 the name comes from entry 1, but the cost from entry 2, the level being bought:
    // 1050, shown as 1.05K. The gain is 20 - 10.
    GROUP(damage, (std::vector<float>{0, 10, 20, 30}), (std::vector<int>{0, 0, 1050, 40}));
    auto* card = MakeCard<DamageUpgradeButton>("Damage", 1, 3, false);
    Globals::damageLevel = 1;
    card->UpgradeValueInit(tables);
    EXPECT_EQ(card->upgradeNameText->text, "Name 1");
    EXPECT_EQ(card->upgradeExplainText->text, "Explain 1");
    EXPECT_EQ(card->costText->text, "1.05K");
    EXPECT_EQ(card->cost, 1050);
    EXPECT_EQ(card->upgradeValue->text, "%10");
    EXPECT_TRUE(card->barList[0]->activeSelf());
    EXPECT_FALSE(card->barList[1]->activeSelf());
    EXPECT_FALSE(card->BGListGO[0]->activeSelf());
    EXPECT_TRUE(card->BGListGO[1]->activeSelf());

    // Going back to level 0 reads cost entry 1, which is 0 and shows as CHOOSE. The backdrop
    // follows the level down while the bar does not.
    Globals::damageLevel = 0;
    card->UpgradeValueInit(tables);
    EXPECT_EQ(card->costText->text, "CHOOSE");
    EXPECT_TRUE(card->barList[0]->activeSelf()) << "bars are only ever shown";
    EXPECT_TRUE(card->BGListGO[0]->activeSelf());
    EXPECT_FALSE(card->BGListGO[1]->activeSelf());
}

// At the maximum: "MAX", no money icon, no pick button, the gain label left as it was, the last
// backdrop (max - 1).
TEST_F(Card, ACardAtItsMaximumShowsMaxWithoutAPickButton) {
    // Three entries make level 2 the maximum, so the last backdrop is index 1.
    GROUP(damage, (std::vector<float>{0, 10, 20}), (std::vector<int>{0, 5, 5}));
    auto* card = MakeCard<DamageUpgradeButton>("Damage", 1, 2);
    Frames(1);
    card->gameObject().SetActive(true);
    // Set by hand so that a write to the label at the maximum, such as clearing it, would show.
    card->upgradeValue->text = "%10";
    Globals::damageLevel = 2;
    card->UpgradeValueInit(tables);
    EXPECT_EQ(card->costText->text, "MAX");
    EXPECT_FALSE(card->moneyIMG->gameObject().activeSelf());
    EXPECT_FALSE(card->moneyButton->gameObject().activeSelf());
    EXPECT_EQ(card->upgradeValue->text, "%10");
    EXPECT_TRUE(card->BGListGO[1]->activeSelf());
    EXPECT_FALSE(card->BGListGO[0]->activeSelf());
    EXPECT_TRUE(card->barList[1]->activeSelf());

    // A single-entry table is at its maximum from the start.
    GROUP(dodge, (std::vector<float>{4}), (std::vector<int>{0}));
    auto* dodge = MakeCard<DodgeUpgradeButton>("Dodge", 1, 0, false);
    dodge->UpgradeValueInit(tables);
    EXPECT_EQ(dodge->costText->text, "MAX");
    EXPECT_TRUE(dodge->IsAtMaximum(tables));
}

// UpgradeValueInit does more than fill labels: for a card at its maximum it may also shrink
// selectableUpgrades. From four cards it removes this one, leaving three; from three it leaves the
// pool alone.
TEST_F(Card, AMaximumCardLeavesTheOpeningsPoolOnlyWhileItHoldsMoreThanThree) {
    auto* card = MakeCard<DamageUpgradeButton>("Damage", 1, 0, false);  // an empty table: at the maximum
    for (size_t total : {4u, 3u}) {
        // Rebuilt on each pass, because the pass with four cards takes the card out.
        manager->selectableUpgrades = {card};
        while (manager->selectableUpgrades.size() < total)
            manager->selectableUpgrades.emplace_back(MakeCard<DodgeUpgradeButton>("Other", 1, 0, false));
        card->UpgradeValueInit(tables);
        const auto& pool = manager->selectableUpgrades;
        const bool kept = std::find(pool.begin(), pool.end(), engine::Handle<UpgradeButton>(card)) != pool.end();
        EXPECT_EQ(kept, total == 3) << total << " cards";
    }
}

// A count card shows its own cost and the gain of its first two entries; level bars stay hidden.
TEST_F(Card, ACountCardShowsItsOwnCost) {
    // The gain is 2 - 0 from the table, while the price comes from the card's `cost` field, which
    // the test changes between two calls.
    tables._moveCount = {0, 2};
    tables._moveCountUpgradeName = {"Move", "Move"};
    tables._moveCountUpgradeExplain = {"One more", ""};
    auto* card = MakeCard<MoveCountUpgradeButton>("Move", 1, 2, false);
    card->cost = 0;
    card->UpgradeValueInit(tables);
    EXPECT_EQ(card->costText->text, "CHOOSE");
    EXPECT_EQ(card->upgradeValue->text, "+2");
    card->cost = 12345;
    card->UpgradeValueInit(tables);
    EXPECT_EQ(card->costText->text, "12.3K");
    EXPECT_FALSE(card->barList[0]->activeSelf());
}

// Both tables end at level 1 and every cost is 0, so the level alone decides. The level-up card is
// also put at its maximum, yet keeps its button interactable.
TEST_F(Card, ThePickButtonIsInteractableExactlyBelowTheMaximum) {
    GROUP(damage, (std::vector<float>{0, 10}), (std::vector<int>{0, 0}));
    GROUP(itemLevelUp, (std::vector<float>{0, 1}), (std::vector<int>{0, 0}));
    auto* damage = MakeCard<DamageUpgradeButton>("Damage", 1, 1, false);
    auto* levelUp = MakeCard<ItemLevelUpUpgradeButton>("LevelUp", 1, 1, false);
    damage->IsEnoughMoney(tables);
    EXPECT_TRUE(damage->moneyButton->interactable);
    Globals::damageLevel = 1;
    damage->IsEnoughMoney(tables);
    EXPECT_FALSE(damage->moneyButton->interactable);
    Globals::itemLevelUpLevel = 1;
    levelUp->IsEnoughMoney(tables);
    EXPECT_TRUE(levelUp->moneyButton->interactable) << "the level-up card leaves its button alone";
}

// A bar card shows the new level's bar at the pick; the others catch up at their next showing.
TEST_F(Card, OnlyBarCardsShowTheNewBarAtThePick) {
    GROUP(damage, (std::vector<float>{0, 10, 20}), (std::vector<int>{0, 0, 0}));
    GROUP(dodge, (std::vector<float>{0, 10, 20}), (std::vector<int>{0, 0, 0}));
    auto* damage = MakeCard<DamageUpgradeButton>("Damage", 1, 2);
    auto* dodge = MakeCard<DodgeUpgradeButton>("Dodge", 1, 2);
    Frames(1);
    // The vector's type is spelled out because a braced list of two different pointer types cannot
    // be deduced. Each card is alone in the pool, so the opening must show it, and the 2.1 s
    // outlast the close, during which another opening would be ignored.
    for (UpgradeButton* card : std::vector<UpgradeButton*>{damage, dodge}) {
        manager->upgradeButtons = {card};
        manager->RandomUpgradeSelect();
        card->BuyUpgradeButton();
        Run(2.1f);
    }
    EXPECT_TRUE(damage->barList[0]->activeSelf());
    EXPECT_FALSE(dodge->barList[0]->activeSelf());
    // Dodge is already at level 1 here; this call stands in for its next showing and brings the
    // bar up to date.
    dodge->UpgradeValueInit(tables);
    EXPECT_TRUE(dodge->barList[0]->activeSelf());
}

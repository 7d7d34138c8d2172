// The paid buttons: ROLL (a new item shop draw) and REROLL (new cards), their rising prices,
// their price checks on every money change, their 0.6 s lock, and the clicks they refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/ItemsCreatorSubPanels.h"
#include "engine/settings/Settings.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "tests/upgrades/UpgradeTestWorld.h"

using upgradetest::UpgradeTestWorld;

namespace {

class CountingShop : public ItemsCreatorSubPanels {
public:
    void ReRoll(bool) override { ++rolls; }
    int rolls = 0;
};

class Prices : public UpgradeTestWorld {
protected:
    void SetUp() override {
        UpgradeTestWorld::SetUp();
        shop = world->CreateObject("Shop")->AddComponent<CountingShop>();
        ui = world->CreateObject("Hud")->AddComponent<UIManager>();
        for (auto group : {&UpgradeSettings::damage, &UpgradeSettings::dodge, &UpgradeSettings::luck,
                           &UpgradeSettings::defense, &UpgradeSettings::attackSpeed, &UpgradeSettings::criticalChance})
            tables.*group = {0, 1, 2, 3};
        upgradetest::FillLabels(tables);
        board->_soldierActive = true;
    }
    void MakeCards(int count) {
        if (count > 0) MakeCard<DamageUpgradeButton>("A");
        if (count > 1) MakeCard<DodgeUpgradeButton>("B");
        if (count > 2) MakeCard<LuckUpgradeButton>("C");
        if (count > 3) MakeCard<DefenseUpgradeButton>("D");
        if (count > 4) MakeCard<AttackSpeedUpgradeButton>("E");
        if (count > 5) MakeCard<CriticalChanceUpgradeButton>("F");
    }
    void Money(int amount) { ui->MoneyUpdate(amount - Globals::moneyAmount); }
    CountingShop* shop = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace

TEST_F(Prices, RollPricesRiseWithTheRunsRollsAndRerollPricesWithEveryReroll) {
    MakeCards(6);
    Frames(1);
    Money(1000);
    std::vector<int> rolls;
    for (int i = 0; i < 3; ++i) {
        const int before = Globals::moneyAmount;
        manager->ReRollButtonClick();
        rolls.push_back(before - Globals::moneyAmount);
    }
    EXPECT_EQ(rolls, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(shop->rolls, 3);
    EXPECT_EQ(rollLabel->text, "ROLL       12");

    manager->RandomUpgradeSelect();
    std::vector<int> rerolls;
    for (int i = 0; i < 3; ++i) {
        const int before = Globals::moneyAmount;
        manager->ReRollUpgradeClick();
        rerolls.push_back(before - Globals::moneyAmount);
    }
    EXPECT_EQ(rerolls, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(rerollLabel->text, "REROLL       40");

    // The reset before a reload clears the run's rolls; the rerolls count on while the process lives.
    GameManager::ResetGlobalDatas();
    EXPECT_EQ(manager->RollPrice(), 3);
    EXPECT_EQ(manager->RerollPrice(), 40);
}

// ROLL needs at least its price, REROLL more than its price; every money change re-checks both.
TEST_F(Prices, MoneyEqualToThePriceAllowsRollButNotReroll) {
    MakeCards(6);
    Frames(1);
    manager->RandomUpgradeSelect();
    Money(2);
    EXPECT_FALSE(roll->interactable);
    Money(3);
    EXPECT_TRUE(roll->interactable);
    manager->ReRollButtonClick();
    EXPECT_EQ(Globals::moneyAmount, 0);

    Money(10);
    EXPECT_FALSE(reroll->interactable);
    manager->ReRollUpgradeClick();
    EXPECT_EQ(Globals::moneyAmount, 10) << "refused, nothing taken";
    Money(11);
    EXPECT_TRUE(reroll->interactable);
    manager->ReRollUpgradeClick();
    EXPECT_EQ(Globals::moneyAmount, 1);
}

TEST_F(Prices, RollWaitsForASoldierAndLeavesItsStateToTheBoardTutorialAtStepSix) {
    MakeCards(3);
    Frames(1);
    board->_soldierActive = false;
    Money(100);
    EXPECT_FALSE(roll->interactable);

    board->_soldierActive = true;
    engine::Settings::SetInt("itemdroptutorial", 6);
    Money(90);
    EXPECT_FALSE(roll->interactable) << "left as it was";
    roll->interactable = true;
    Money(80);
    EXPECT_TRUE(roll->interactable) << "left as it was";
}

// After a paid click its button stays locked for 0.6 s, showing the new price, then the check
// runs again.
TEST_F(Prices, APaidClickLocksItsButtonForSixTenthsOfASecond) {
    MakeCards(6);
    Frames(1);
    Money(500);
    manager->ReRollButtonClick();
    EXPECT_FALSE(roll->interactable);
    EXPECT_EQ(rollLabel->text, "ROLL       6");
    Run(0.55f);
    EXPECT_FALSE(roll->interactable);
    Run(0.1f);
    EXPECT_TRUE(roll->interactable);

    manager->RandomUpgradeSelect();
    manager->ReRollUpgradeClick();
    EXPECT_FALSE(reroll->interactable);
    EXPECT_EQ(rerollLabel->text, "REROLL       20");
    Run(0.55f);
    EXPECT_FALSE(reroll->interactable);
    Run(0.1f);
    EXPECT_TRUE(reroll->interactable);
}

// REROLL puts the shown cards at the end of the opening's pool and shows its first three, in
// their places.
TEST_F(Prices, RerollShowsTheNextCardsOfTheOpening) {
    MakeCards(6);
    Frames(1);
    Money(100);
    manager->RandomUpgradeSelect();
    const std::vector<std::string> first = Shown();
    std::vector<std::string> expected;
    for (const auto& card : manager->selectableUpgrades) {
        const std::string name = card->gameObject().name();
        if (std::find(first.begin(), first.end(), name) == first.end()) expected.push_back(name);
    }
    manager->ReRollUpgradeClick();
    EXPECT_EQ(Shown(), expected);
    for (const auto& card : manager->randomUpgrades) EXPECT_TRUE(Visible(card.Get()));
    EXPECT_EQ(Globals::rerollUpgradeCounter, 1);
}

// REROLL takes money only when it can show a full set of new cards: not with the panel shut, not
// during the close after a pick, not with fewer cards in the opening than it shows.
TEST_F(Prices, RerollChargesNothingUnlessThePanelShowsEnoughCards) {
    MakeCards(2);
    Frames(1);
    Money(100);
    manager->ReRollUpgradeClick();
    EXPECT_EQ(Globals::moneyAmount, 100) << "panel shut";

    manager->RandomUpgradeSelect();
    manager->ReRollUpgradeClick();
    EXPECT_EQ(Globals::moneyAmount, 100) << "two cards in the opening";
    EXPECT_EQ(Shown().size(), 2u);

    manager->randomUpgrades[0]->BuyUpgradeButton();
    manager->ReRollUpgradeClick();
    EXPECT_EQ(Globals::moneyAmount, 100) << "during the close";
    EXPECT_EQ(Globals::rerollUpgradeCounter, 0);
    Run(2.1f);
    EXPECT_TRUE(Globals::gameActive);
}

// Opening the upgrade panel: the weighted draw, which cards are shown and where, and the cases
// where the panel stays shut.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/upgrades/UpgradeTestWorld.h"

using upgradetest::UpgradeTestWorld;

namespace {

class Draw : public UpgradeTestWorld {
protected:
    void SetUp() override {
        UpgradeTestWorld::SetUp();
        // Plain cards with five levels each; every card is below its maximum.
        for (auto group : {&UpgradeSettings::damage, &UpgradeSettings::dodge, &UpgradeSettings::luck,
                           &UpgradeSettings::defense, &UpgradeSettings::attackSpeed})
            tables.*group = {0, 1, 2, 3, 4, 5};
        upgradetest::FillLabels(tables);
    }
    void MakeFour(int a = 1, int b = 1, int c = 1, int d = 1) {
        MakeCard<DamageUpgradeButton>("A", a);
        MakeCard<DodgeUpgradeButton>("B", b);
        MakeCard<LuckUpgradeButton>("C", c);
        MakeCard<DefenseUpgradeButton>("D", d);
    }
    using Names = std::vector<std::string>;
};

}  // namespace

// Over many seeded draws each card comes up in proportion to its weight; weight 0 never.
TEST_F(Draw, TheWeightedDrawFollowsTheWeights) {
    MakeFour(1, 3, 0, 4);
    Frames(1);
    std::map<int, int> drawn;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) drawn[manager->CalculateProbabilityUpgrade()] += 1;
    EXPECT_EQ(drawn[2], 0);
    EXPECT_NEAR(drawn[0] / double(kDraws), 1.0 / 8.0, 0.02);
    EXPECT_NEAR(drawn[1] / double(kDraws), 3.0 / 8.0, 0.02);
    EXPECT_NEAR(drawn[3] / double(kDraws), 4.0 / 8.0, 0.02);
}

TEST_F(Draw, WeightsAddingUpToZeroDrawTheFirstCard) {
    MakeFour(0, 0, 0, 0);
    Frames(1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->CalculateProbabilityUpgrade(), 0);
}

// Each draw moves the drawn card to the pool's end and the shown cards are the pool's tail from
// the end. With A the only weighted card, A is drawn three times: the tail also holds D and C,
// which were not drawn. Places: (-380, -140), (0, 0), (380, -140).
TEST_F(Draw, TheShownCardsAreThePoolsTailInTheirPlaces) {
    MakeFour(1, 0, 0, 0);
    Frames(1);
    manager->RandomUpgradeSelect();
    EXPECT_EQ(Pool(), (Names{"B", "C", "D", "A"}));
    EXPECT_EQ(Shown(), (Names{"A", "D", "C"}));
    EXPECT_FALSE(Globals::gameActive);
    EXPECT_TRUE(panel->activeSelf());
    const std::vector<glm::vec2> places{{-380.0f, -140.0f}, {0.0f, 0.0f}, {380.0f, -140.0f}};
    for (size_t i = 0; i < 3; ++i) {
        const UpgradeButton* card = manager->randomUpgrades[i].Get();
        EXPECT_TRUE(Visible(card));
        EXPECT_EQ(PlaceOf(card), places[i]);
    }
    EXPECT_FALSE(Visible(manager->upgradeButtons[0].Get())) << "B is not shown";
    EXPECT_EQ(manager->selectableUpgrades.size(), 4u);
}

// Over many seeded openings of a pool of five equal cards, three different cards are shown and
// every card comes up about as often as the others.
TEST_F(Draw, ManySeededOpeningsShowThreeDifferentCards) {
    MakeFour(2, 2, 2, 2);
    MakeCard<AttackSpeedUpgradeButton>("E", 2);
    Frames(1);
    std::map<std::string, int> seen;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        world->random().Seed(seed);
        manager->RandomUpgradeSelect();
        const Names shown = Shown();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_NE(shown[0], shown[1]);
        EXPECT_NE(shown[1], shown[2]);
        EXPECT_NE(shown[0], shown[2]);
        for (const auto& name : shown) seen[name] += 1;
        manager->ContinueButtonClick(manager->randomUpgrades[0].Get(), false);
        Run(2.0f);
    }
    for (const auto& [name, count] : seen) EXPECT_NEAR(count / 900.0, 1.0 / 5.0, 0.05) << name;
}

TEST_F(Draw, PoolsUnderThreeShowWhatTheyHold) {
    MakeCard<DamageUpgradeButton>("A");
    Frames(1);
    manager->RandomUpgradeSelect();
    EXPECT_EQ(Shown(), (Names{"A"}));
    EXPECT_EQ(PlaceOf(manager->randomUpgrades[0].Get()), glm::vec2(-380.0f, -140.0f));
    manager->ContinueButtonClick(manager->randomUpgrades[0].Get(), false);
    Run(2.0f);

    MakeCard<DodgeUpgradeButton>("B");
    manager->RandomUpgradeSelect();
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(PlaceOf(manager->randomUpgrades[1].Get()), glm::vec2(0.0f, 0.0f));
}

// A card at its maximum offers nothing; if it were shown it would leave a paid REROLL as the only
// way out. It leaves the pool when the panel opens, and with nothing left the panel stays shut.
TEST_F(Draw, CardsAtTheirMaximumAreNotDrawnAndAnEmptyOfferKeepsTheRunGoing) {
    MakeFour();
    Globals::damageLevel = 5;
    Globals::dodgeLevel = 5;
    Frames(1);
    manager->RandomUpgradeSelect();
    Names shown = Shown();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (Names{"C", "D"}));
    EXPECT_EQ(Pool().size(), 2u);
    manager->ContinueButtonClick(manager->randomUpgrades[0].Get(), false);
    Run(2.0f);

    Globals::luckLevel = 5;
    Globals::defenseLevel = 5;
    manager->RandomUpgradeSelect();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Globals::gameActive) << "no panel with nothing to pick";
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(manager->panelState(), UpgradeManager::PanelState::Closed);
}

TEST_F(Draw, ASecondOpeningWhileOpenOrClosingIsIgnored) {
    MakeFour();
    MakeCard<AttackSpeedUpgradeButton>("E");
    Frames(1);
    manager->RandomUpgradeSelect();
    const Names shown = Shown();
    const Names pool = Pool();
    manager->RandomUpgradeSelect();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Pool(), pool);
    EXPECT_EQ(manager->selectableUpgrades.size(), 5u);

    manager->randomUpgrades[1]->BuyUpgradeButton();
    Run(1.0f);
    manager->RandomUpgradeSelect();
    EXPECT_TRUE(Shown().empty()) << "no new cards during the close";
    Run(1.1f);
    EXPECT_TRUE(Globals::gameActive);
    manager->RandomUpgradeSelect();
    EXPECT_EQ(Shown().size(), 3u) << "a closed panel opens again";
}

TEST_F(Draw, NothingOpensOnceTheLevelIsOver) {
    MakeFour();
    Frames(1);
    Globals::winFailActive = true;
    manager->RandomUpgradeSelect();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Globals::gameActive);
}

TEST_F(Draw, GetRandomElementsTakesDistinctElementsAndMoveToEndMovesTheFirstOccurrence) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    engine::Random random(7);
    const std::vector<int> taken = UpgradeManager::GetRandomElements(list, 3, random);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(std::set<int>(taken.begin(), taken.end()).size(), 3u);
    EXPECT_EQ(UpgradeManager::GetRandomElements(list, 9, random).size(), 5u) << "never more than the list";

    std::vector<int> moved{1, 2, 1, 3};
    UpgradeManager::MoveToEnd(moved, 1);
    EXPECT_EQ(moved, (std::vector<int>{2, 1, 3, 1}));
    UpgradeManager::MoveToEnd(moved, 9);
    EXPECT_EQ(moved, (std::vector<int>{2, 1, 3, 1}));
}

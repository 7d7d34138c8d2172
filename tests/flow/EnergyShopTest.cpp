/*
 * Exercises the energy shop in a running battle: prices, refusals, timed refills, labels and the
 * two tutorials a purchase or refill can start. The fixture wires an energy manager to its
 * widgets, a hand board and a creator that only records requests, then tests write the wallet and
 * battle flags in `Globals` and step time. Writing the wallet directly refreshes nothing, so tests
 * call `CheckEnergyAmount` or `StartGame` before they read labels or buttons. Tutorial progress
 * lives in settings, which the fixture sets so that neither tutorial interferes unless a test
 * resets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/EnergyManager.h"
#include "flow/EnergyPoint.h"
#include "flow/Globals.h"
#include "handboard/Item.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/SlotBuyButton.h"
#include "handboard/SlotManager.h"
#include "tests/support/GameTestWorld.h"

namespace {

// The hand-board creator, noting the tier of every item asked for.
class CreatorLog : public ItemCreatorSubPanel {
public:
    std::vector<int> levels;
    // The base method is not called, so a purchase puts nothing on the hand board and the tests
    // control its contents through `Placed`.
    void ItemCreator(int itemLevel) override { levels.push_back(itemLevel); }
};

class HandItem : public Item {};

// An energy shop with its slider, labels, buy button and tutorial objects, a hand board
// registry and a creator, in a running battle.
class EnergyShop : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        engine::GameObject* root = world->CreateObject("Energy");
        energy = root->AddComponent<EnergyManager>();
        energy->energyCooldownSlider = world->CreateObject("Slider", &root->transform())->AddComponent<engine::Slider>();
        energy->energyText = world->CreateObject("EnergyText", &root->transform())->AddComponent<engine::Text>();
        energy->itemBuyButton = world->CreateObject("Buy", &root->transform())->AddComponent<engine::Button>();
        energy->itemCostText = world->CreateObject("Cost", &root->transform())->AddComponent<engine::Text>();
        tap = world->CreateObject("Tap", &root->transform());
        backdrop = world->CreateObject("TutorialBG", &root->transform());
        // Both start hidden, so a test that finds them active knows the tutorial showed them.
        tap->SetActive(false);
        backdrop->SetActive(false);
        energy->tapGO = tap;
        energy->tutorialBG_GO = backdrop;
        hands = world->CreateObject("Hands")->AddComponent<SlotManager>();
        creator = world->CreateObject("Creator")->AddComponent<CreatorLog>();
        Globals::gameActive = true;
        Globals::gameActive2 = true;
        // The energy tutorial is over unless a test asks for it.
        engine::Settings::SetInt("energytutorial", 1);
        // The merge tutorial starts from 0 and moves to 1, so 2 keeps it out of the other tests.
        engine::Settings::SetInt("mergetutorial", 2);
        Frames(1);
    }
    /// Buys, then lets the purchase lock run out.
    void BuyAndWait() {
        energy->BuyItem();
        // The lock still holds at 0.4 s and is gone by 0.55 s, as the refusal test shows.
        Run(0.55f);
    }
    bool BuyOpen() const { return energy->itemBuyButton->interactable; }
    HandItem* Placed(int id) {
        auto* item = world->CreateObject("HandItem")->AddComponent<HandItem>();
        item->itemId = id;
        // Items are kept in the order of the calls, which decides the expected pair in the merge
        // tutorial test.
        hands->allItemSlot.push_back(item);
        return item;
    }

    EnergyManager* energy = nullptr;
    SlotManager* hands = nullptr;
    CreatorLog* creator = nullptr;
    engine::GameObject* tap = nullptr;
    engine::GameObject* backdrop = nullptr;
};

}  // namespace

TEST_F(EnergyShop, PricesFollowThePurchaseCountAndDropToTwoAtTheThirdWithTheBaseOfFive) {
    // All rows fit one rule: add half the purchase count, rounded down, to the base, and if the
    // sum exceeds 5 charge the count instead. Base 5 at count 2 gives 6, so the price is 2; base 2
    // at count 7 gives 5, and at count 8 gives 6, so the price is 8.
    const struct {
        float base;
        std::vector<float> prices;
    } cases[] = {
        {5.0f, {5, 5, 2, 3, 4, 5, 6, 7}},
        {6.0f, {0, 1, 2, 3}},  // above 5 the first purchase is free
        {2.0f, {2, 2, 3, 3, 4, 4, 5, 5, 8}},  // from 6 on, a above 5: the count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        energy->itemBaseCostValue = c.base;
        energy->buyItemCounter = 0;
        Globals::currentEnergy = 100.0f;
        // Brings the cost label up to date with the new base and count before the first price is
        // read.
        energy->CheckEnergyAmount();
        for (const float price : c.prices) {
            // Read before buying, since the label has to announce the price the next purchase
            // really takes.
            EXPECT_EQ(energy->itemCostText->text, std::to_string(int(price)));
            const float before = Globals::currentEnergy;
            BuyAndWait();
            EXPECT_FLOAT_EQ(before - Globals::currentEnergy, price);
        }
    }
}

TEST_F(EnergyShop, TenEnergyBuyTwiceAndTheThirdPriceOfTwoIsOutOfReach) {
    Globals::currentEnergy = 10.0f;
    energy->StartGame();
    EXPECT_TRUE(BuyOpen());
    BuyAndWait();
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 5.0f);
    EXPECT_EQ(energy->energyText->text, "5");
    BuyAndWait();
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 0.0f);
    EXPECT_EQ(energy->itemCostText->text, "2");
    EXPECT_FALSE(BuyOpen());
    // Called past the disabled button and after the lock has run out, so the refusal comes from
    // the price check in `BuyItem` itself.
    energy->BuyItem();
    EXPECT_EQ(creator->levels.size(), 2u);
    EXPECT_EQ(energy->buyItemCounter, 2);
}

TEST_F(EnergyShop, APurchaseIsRefusedWithinTheLockOnAFullHandBoardAndOutsideABattle) {
    struct Case {
        const char* name;
        bool full, gameActive, gameActive2;
        float energy;
    };
    // Each row breaks one condition and meets the others; 4.9 is just short of the first price of
    // 5.
    const Case cases[] = {
        {"full hand board", true, true, true, 50.0f},
        {"no run", false, false, true, 50.0f},
        {"no battle", false, true, false, 50.0f},
        {"too little energy", false, true, true, 4.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hands->allSlotIsFull = c.full;
        Globals::gameActive = c.gameActive;
        Globals::gameActive2 = c.gameActive2;
        Globals::currentEnergy = c.energy;
        energy->BuyItem();
        EXPECT_FLOAT_EQ(Globals::currentEnergy, c.energy);
        EXPECT_TRUE(creator->levels.empty());
        EXPECT_EQ(energy->buyItemCounter, 0);
    }

    hands->allSlotIsFull = false;
    Globals::gameActive = Globals::gameActive2 = true;
    Globals::currentEnergy = 50.0f;
    energy->CheckEnergyAmount();
    // Follows the refused attempts with no time in between, so a refusal must not start the lock.
    energy->BuyItem();
    Run(0.4f);
    energy->BuyItem();  // within the lock
    EXPECT_EQ(creator->levels.size(), 1u);
    // Makes 0.55 s since the purchase. The refused attempt at 0.4 s must not have restarted the
    // lock, or the next one would fail.
    Run(0.15f);
    energy->BuyItem();  // the lock has run out
    EXPECT_EQ(creator->levels.size(), 2u);
}

TEST_F(EnergyShop, ItemsAreMadeAtTheTierOfEveryFifthLevelUpToFour) {
    // The tier is the level index divided by 5, rounded down and capped at 4: 12 gives 2, and 31
    // would give 6 but stays at 4.
    const struct {
        int levelIndex, tier;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {12, 2}, {19, 3}, {20, 4}, {31, 4}};
    for (const auto& c : cases) {
        Globals::currentLevelIndex = c.levelIndex;
        // Topped up on each pass because the purchase count, and with it the price, carries over
        // between cases.
        Globals::currentEnergy = 100.0f;
        BuyAndWait();
        EXPECT_EQ(creator->levels.back(), c.tier) << "level index " << c.levelIndex;
    }
}

TEST_F(EnergyShop, EveryAvailabilityCheckRefreshesTheHandBoardButtonsForTheWalletAsItIsThen) {
    std::vector<engine::Button*> buttons;
    for (const int cost : {3, 8}) {
        auto* slotButton = world->CreateObject("SlotBuy")->AddComponent<SlotBuyButton>();
        buttons.push_back(slotButton->gameObject().AddComponent<engine::Button>());
        slotButton->button = buttons.back();
        slotButton->currentCost = cost;
        energy->slotBuyButtons.push_back(slotButton);
    }
    // Covers the cost of 3 but not of 8; after the first purchase at 5, the 2.5 left covers
    // neither.
    Globals::currentEnergy = 7.5f;
    energy->StartGame();
    EXPECT_EQ(energy->energyText->text, "7.5");
    EXPECT_TRUE(buttons[0]->interactable);
    EXPECT_FALSE(buttons[1]->interactable);
    BuyAndWait();
    EXPECT_FALSE(buttons[0]->interactable) << "2.5 energy left";
    // Exactly the second button's cost: an equal amount is enough once the check runs.
    Globals::currentEnergy = 8.0f;
    EXPECT_FALSE(buttons[1]->interactable) << "not until the next check";
    energy->CheckEnergyAmount();
    EXPECT_TRUE(buttons[1]->interactable);
}

TEST_F(EnergyShop, ARefillComesEachTimeTheSliderFillsAtTheRateRaisedByTheRegenCard) {
    energy->energyPerAmount = 2.0f;
    // Works as a rate, not a duration: 0.2 fills per second raised by 50 percent is 0.3.
    energy->energyCooldown = 0.2f;
    Globals::energyRegenUpgradeValue = 50.0f;  // 0.3 fills per second: one every 3.33 s
    energy->StartGame();
    Run(1.0f);
    EXPECT_NEAR(energy->energyCooldownSlider->value(), 0.3f, 0.01f);
    Run(2.3f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 0.0f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 2.0f);
    EXPECT_EQ(energy->energyText->text, "2");
    // Now 6.6 s in, just before the second fill at about 6.67 s; the next step passes it.
    Run(3.2f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 2.0f);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 4.0f);
}

TEST_F(EnergyShop, BetweenBattlesTheSliderStaysFullAndTheNextCycleWaitsForTheBattle) {
    energy->energyPerAmount = 1.0f;
    energy->energyCooldown = 1.0f;
    Globals::gameActive2 = false;  // a cycle under way is not held back
    energy->StartGame();
    Run(1.1f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 1.0f);
    // The finished cycle leaves the slider at 1 and no new one begins, so five more seconds add
    // nothing.
    Run(5.0f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 1.0f);
    EXPECT_FLOAT_EQ(energy->energyCooldownSlider->value(), 1.0f);
    Globals::gameActive2 = true;
    // The new cycle starts from empty when the battle opens, so half a second at one fill per
    // second gives 0.5.
    Run(0.5f);
    EXPECT_NEAR(energy->energyCooldownSlider->value(), 0.5f, 0.02f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 2.0f);
}

TEST_F(EnergyShop, APickupCountsTheLabelUpInAnEighthOfASecondButLeavesTheBuyButtonAsItWas) {
    energy->StartGame();
    ASSERT_FALSE(BuyOpen());
    energy->EnergyUpdate(8.0f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 8.0f);
    // Three frames are 0.05 s, part of the way through the 0.125 s count; six more make 0.15 s,
    // past its end. The wallet itself has the full 8 at once.
    Frames(3);
    const int shown = std::stoi(energy->energyText->text);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 8);
    Frames(6);
    EXPECT_EQ(energy->energyText->text, "8");
    EXPECT_FALSE(BuyOpen()) << "opens at the next refill or purchase";
}

// The tutorial closes the battle gate, which a purchase needs, and waits for a purchase at a
// price above its threshold: the player must be able to get out of it.
TEST_F(EnergyShop, TheEnergyTutorialPausesTheBattleUntilThePlayerBuysAndThatPurchaseGoesThrough) {
    engine::Settings::SetInt("energytutorial", 0);
    energy->energyPerAmount = 1.0f;
    energy->energyCooldown = 2.0f;
    energy->StartGame();  // a refill about every 0.52 s
    Run(1.3f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 2.0f);
    EXPECT_FALSE(tap->activeSelf());
    // The third refill brings the wallet to 3, which triggers the tutorial; at 2 it stayed hidden.
    Run(0.5f);
    ASSERT_FLOAT_EQ(Globals::currentEnergy, 3.0f);
    EXPECT_FALSE(Globals::gameActive2) << "the battle pauses";
    EXPECT_TRUE(tap->activeSelf());
    EXPECT_TRUE(backdrop->activeSelf());
    // Stored when the tutorial appears, not when the player completes it.
    EXPECT_EQ(engine::Settings::GetInt("energytutorial"), 1);
    EXPECT_FALSE(BuyOpen()) << "the first item costs 5";

    Run(1.0f);  // refills go on while the tutorial shows
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 5.0f);
    EXPECT_TRUE(BuyOpen());
    // The battle flag is still off here, which normally refuses a purchase; with the tutorial
    // showing it must pass and turn the flag back on.
    energy->BuyItem();
    EXPECT_EQ(creator->levels.size(), 1u);
    EXPECT_TRUE(Globals::gameActive2) << "the battle goes on";
    EXPECT_FALSE(tap->activeSelf());
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("energytutorial"), 1);
}

TEST_F(EnergyShop, TheEnergyTutorialWaitsForABattleAndNeverStartsOneItself) {
    engine::Settings::SetInt("energytutorial", 0);
    energy->energyPerAmount = 3.0f;
    energy->energyCooldown = 2.0f;
    Globals::gameActive2 = false;
    energy->StartGame();
    // The cycle begun by `StartGame` completes without a battle and reaches the amount that would
    // trigger the tutorial, yet the setting must stay 0 so it can still come later.
    Run(0.6f);
    ASSERT_FLOAT_EQ(Globals::currentEnergy, 3.0f);
    EXPECT_FALSE(tap->activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("energytutorial"), 0);
    Globals::gameActive2 = true;
    Run(0.6f);
    EXPECT_TRUE(tap->activeSelf()) << "shown at the first refill in battle";
    EXPECT_FALSE(Globals::gameActive2);
}

TEST_F(EnergyShop, OneSecondAfterAPurchaseTheFirstIdHeldTwiceStartsTheMergeTutorial) {
    engine::Settings::SetInt("mergetutorial", 0);
    // Ids 1, 2 and 6 are each held twice. The pair of 1s is expected, in board order, although a 3
    // stands before it.
    Placed(3);
    HandItem* a = Placed(1);
    Placed(2);
    HandItem* b = Placed(1);
    Placed(2);
    Placed(6);
    Placed(6);
    Globals::currentEnergy = 20.0f;
    energy->CheckEnergyAmount();
    energy->BuyItem();
    // Just under a second after the purchase; the next 0.1 s crosses it.
    Run(0.95f);
    EXPECT_EQ(engine::Settings::GetInt("mergetutorial"), 0);
    Run(0.1f);
    EXPECT_EQ(engine::Settings::GetInt("mergetutorial"), 1);
    ASSERT_EQ(energy->tutorialItemList.size(), 2u);
    EXPECT_EQ(energy->tutorialItemList[0].Get(), a);
    EXPECT_EQ(energy->tutorialItemList[1].Get(), b);
}

TEST_F(EnergyShop, WithoutTwoEqualItemsTheMergeTutorialWaitsForALaterPurchase) {
    engine::Settings::SetInt("mergetutorial", 0);
    Placed(0);
    Placed(1);
    // Two items of id 7 do not count as a pair here, so the tutorial must not start.
    Placed(7);
    Placed(7);
    Globals::currentEnergy = 20.0f;
    energy->CheckEnergyAmount();
    BuyAndWait();
    Run(1.0f);
    EXPECT_EQ(engine::Settings::GetInt("mergetutorial"), 0);
    EXPECT_TRUE(energy->tutorialItemList.empty());
    // Completes a pair of 1s, but the search runs only after a purchase, hence the second one
    // below.
    Placed(1);
    BuyAndWait();
    Run(1.0f);
    EXPECT_EQ(engine::Settings::GetInt("mergetutorial"), 1);
    EXPECT_EQ(energy->tutorialItemList.size(), 2u);
}

TEST_F(EnergyShop, AnEnergyPointArrivingCreditsTheWalletThroughTheShopSoItsLabelCountsUp) {
    energy->StartGame();
    auto* point = world->CreateObject("EnergyPoint")->AddComponent<EnergyPoint>();
    point->banknotValue = 2;
    point->MoneyStart(false, false);
    // Long enough for the point to arrive and for the label to finish counting. The test never
    // hands the point a reference to the shop.
    Run(2.0f);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 2.0f);
    EXPECT_EQ(energy->energyText->text, "2");
}

/*
 * Checks two kinds of buy button against the player's balance: SlotBuyManager prices a row of
 * buttons from a cost list and compares it with the money, while SlotBuyButton prices a single
 * button by the level index and compares it with the energy. The balances and the level index are
 * shared Globals, so the tests set them first and then call the check by hand or let a frame run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "handboard/SlotBuyButton.h"
#include "handboard/SlotBuyManager.h"
#include "tests/support/GameTestWorld.h"

using gametest::GameTestWorld;

TEST_F(GameTestWorld, BuyButtonsShowTheirPriceAndOpenExactlyWhileTheMoneyCoversIt) {
    auto* buy = world->CreateObject("Buy")->AddComponent<SlotBuyManager>();
    std::vector<engine::Button*> buttons;
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 3; ++i) {
        buttons.push_back(world->CreateObject("Button")->AddComponent<engine::Button>());
        labels.push_back(world->CreateObject("Label")->AddComponent<engine::Text>());
        buy->buyButtonList.push_back(buttons.back());
        buy->buyTextList.push_back(labels.back());
    }
    buy->cannonCost = {50, 120};  // the third button has no price
    // A text the manager must leave alone, since no price belongs to this label.
    labels[2]->text = "?";
    // A price is covered when the money equals it: 50 opens the first button, 119 is one short of
    // the second, and 120 opens both.
    const struct {
        int money;
        bool first, second;
    } cases[] = {{0, false, false}, {50, true, false}, {119, true, false}, {120, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        Globals::moneyAmount = c.money;
        buy->CheckEnoughMoney();
        EXPECT_EQ(buttons[0]->interactable, c.first);
        EXPECT_EQ(buttons[1]->interactable, c.second);
        EXPECT_FALSE(buttons[2]->interactable);
    }
    EXPECT_EQ(labels[0]->text, "50");
    EXPECT_EQ(labels[1]->text, "120");
    EXPECT_EQ(labels[2]->text, "?");
}

TEST_F(GameTestWorld, TheBuyManagerReadsTheStoredCannonLevelAtItsFirstFrame) {
    // Stored before the manager exists, because it copies the level into Globals at its first
    // frame.
    engine::Settings::SetInt("cannonlevel", 3);
    world->CreateObject("Buy")->AddComponent<SlotBuyManager>();
    Frames(1);
    EXPECT_EQ(Globals::cannonBuyLevel, 3);
}

TEST_F(GameTestWorld, TheEnergyBuyButtonIsPricedByTheLevelIndexAndOpensWhileTheEnergyCoversIt) {
    auto* object = world->CreateObject("EnergyBuy");
    auto* button = object->AddComponent<engine::Button>();
    auto* label = world->CreateObject("Label")->AddComponent<engine::Text>();
    auto* buy = object->AddComponent<SlotBuyButton>();
    buy->button = button;
    buy->costText = label;
    buy->costList = {10, 15, 20};
    Globals::currentLevelIndex = 7;
    Frames(1);
    EXPECT_EQ(buy->currentCost, 20) << "past the list: its last price";
    EXPECT_EQ(label->text, "20");
    // The energy is fractional and is not rounded up: 19.5 does not cover a price of 20.
    const struct {
        float energy;
        bool open;
    } cases[] = {{19.5f, false}, {20.0f, true}, {40.0f, true}};
    for (const auto& c : cases) {
        Globals::currentEnergy = c.energy;
        buy->ButtonActiveCheck();
        EXPECT_EQ(button->interactable, c.open) << c.energy;
    }
}

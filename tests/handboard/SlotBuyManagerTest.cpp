#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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
    labels[2]->text = "?";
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
    engine::Settings::SetInt("cannonlevel", 3);
    world->CreateObject("Buy")->AddComponent<SlotBuyManager>();
    Frames(1);
    EXPECT_EQ(Globals::cannonBuyLevel, 3);
}

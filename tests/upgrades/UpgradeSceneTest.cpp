// The main scene's upgrade panel and tables: every card can show every level of its table, and
// the panel offers cards when the shop reopens after a wave.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"
#include "tests/support/GameTestWorld.h"
#include "upgrades/UpgradeCard.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeSettings.h"

namespace {

class UpgradeScene : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        world->LoadSceneNow("MainScene");
        Frames(1);
        manager = UpgradeManager::Instance;
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->upgradeSettings, nullptr);
    }
    UpgradeManager* manager = nullptr;
};

size_t LongestLine(const std::string& text) {
    std::istringstream lines(text);
    size_t longest = 0;
    for (std::string line; std::getline(lines, line);) longest = std::max(longest, line.size());
    return longest;
}

}  // namespace

// Filling each card at each of its levels reads only what the tables and the card hold: names
// and explanations for every level, bars and backdrops for every level below the maximum, and
// explanations short enough for the card's lines.
TEST_F(UpgradeScene, EveryCardHasWhatEachLevelOfItsTableNeeds) {
    const UpgradeSettings& tables = *manager->upgradeSettings;
    const auto cards = world->FindObjectsOfType<UpgradeCard>(true);
    ASSERT_EQ(cards.size(), 21u);
    for (UpgradeCard* card : cards) {
        SCOPED_TRACE(card->gameObject().name());
        const UpgradeGroup& group = card->def().group;
        const int levels = group.Size(tables);
        ASSERT_GE(levels, 2) << "each card has at least one step to offer";
        EXPECT_EQ(int((tables.*group.cost).size()), levels);
        EXPECT_EQ(int((tables.*group.names).size()), levels);
        EXPECT_EQ(int((tables.*group.explains).size()), levels);
        const int max = levels - 1;
        EXPECT_GE(int(card->barList.size()), max);
        if (card->def().kind == UpgradeCardKind::Backdrop) {
            EXPECT_GE(int(card->BGListGO.size()), max);
        }
        for (int level = 0; level < levels; ++level) {
            EXPECT_FALSE(group.Name(tables, level).empty()) << level;
            EXPECT_LE(LongestLine(group.Explain(tables, level)), 17u) << group.Explain(tables, level);
        }
        for (int level = 0; level < max; ++level)
            EXPECT_GT(group.Value(tables, level + 1), group.Value(tables, level)) << "each step is a gain";
    }
}

TEST_F(UpgradeScene, TheShopReopeningAfterAWaveOffersThreeCards) {
    Globals::gameActive = true;
    Globals::chapterLevel = 1;
    UIManager::Instance->itemSelectPanelGO->SetActive(true);
    ASSERT_EQ(manager->randomUpgrades.size(), 3u);
    EXPECT_TRUE(manager->upgradePanelGO->activeSelf());
    EXPECT_FALSE(Globals::gameActive);
    for (const auto& card : manager->randomUpgrades) {
        EXPECT_TRUE(card->gameObject().activeInHierarchy());
        EXPECT_FALSE(card->upgradeNameText->text.empty());
        EXPECT_EQ(card->costText->text, "CHOOSE");
        EXPECT_TRUE(card->moneyButton->IsInteractable());
    }
    ASSERT_TRUE(manager->randomUpgrades[1]->moneyButton->Click());
    Run(2.1f);
    EXPECT_TRUE(Globals::gameActive);
    EXPECT_FALSE(manager->upgradePanelGO->activeSelf());
}

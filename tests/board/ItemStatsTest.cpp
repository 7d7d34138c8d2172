// The item stats popup: a tap on a board item shows its texts, level and cooldown, and board
// items cannot be dragged until the popup is closed.

#include <gtest/gtest.h>

#include "board/ItemStatsManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ItemStatsPopup.h"
#include "uikit/UiFactory.h"
#include "tests/board/BoardTestWorld.h"

namespace {

// The popup is built into the world before the board, and stats stays null until SetUp has run.
// Tests reach the popup's text fields and its panel through this pointer.
class ItemStats : public boardtest::BoardTestWorld {
protected:
    void SetUp() override {
        BoardTestWorld::SetUp();
        stats = scenes::BuildItemStatsPopup(*world);
        Globals::moneyAmount = 100;
        Build();
    }
    /// Press and release on the item without moving.
    void Tap(const Items& item) {
        // The screen point is worked out once, so press and release land on the same spot and no
        // drag begins. The press gets a frame of its own, and the two frames after the release
        // give the popup time to open.
        const glm::vec2 at = Screen(item.transform().position());
        engine::Input::QueuePointerDown(at);
        Frames(1);
        engine::Input::QueuePointerUp(at);
        Frames(2);
    }
    // This asks for activity in the hierarchy, so a panel under a switched-off parent counts as
    // closed too.
    bool Open() const { return stats->statsPanelGO->activeInHierarchy(); }

    ItemStatsManager* stats = nullptr;
};

}  // namespace

TEST_F(ItemStats, ATapOpensThePopupWithTheItemsTextsLevelAndCooldown) {
    Items* soldier = Offer(0);
    DragItem(soldier, At(Cell(0, 0)));
    ASSERT_EQ(Cell(0, 0).occupant(), soldier);
    Run(1.0f);  // its spawner has read its table
    ASSERT_GT(soldier->cooldownTime, 0.0f);
    // A soldier has no value to show. The stale text proves that opening clears the field, since a
    // field that was empty from the start would pass even if nobody touched it.
    stats->itemValueText->text = "left over";
    Tap(*soldier);
    ASSERT_TRUE(Open());
    // Opening switches this global flag off, and that is what holds back drags while the panel
    // shows.
    EXPECT_FALSE(Globals::itemClickActive);
    EXPECT_EQ(stats->itemNameText->text, soldier->itemName);
    EXPECT_FALSE(soldier->itemName.empty());
    EXPECT_EQ(stats->itemExplainText->text, soldier->itemExplainName);
    EXPECT_FALSE(soldier->itemExplainName.empty());
    EXPECT_EQ(stats->itemTypeNameText->text, "Soldier Spawner");
    // The merge level is stored from zero and shown from one, so a fresh item at level 0 reads
    // "Merge 1".
    EXPECT_EQ(stats->itemLevelText->text, "Merge 1");
    EXPECT_EQ(stats->itemCooldownText->text, ItemStatsManager::GeneralNumber(soldier->cooldownTime) + "s");
    EXPECT_EQ(stats->itemValueText->text, "");
    EXPECT_EQ(stats->iconImage->color, soldier->itemImgSprite->color);
}

TEST_F(ItemStats, WhileOpenNoItemIsDraggedAndAfterClosingDraggingWorksAgain) {
    Items* soldier = Offer(0);
    Items* booster = Offer(1);
    DragItem(soldier, At(Cell(0, 0)));
    Tap(*soldier);
    ASSERT_TRUE(Open());
    // Two kinds of drag are tried under the open popup: an item already on the board and an offer
    // still in the shop.
    DragItem(soldier, At(Cell(0, 3)));
    DragItem(booster, At(Cell(1, 1)));
    EXPECT_EQ(Cell(0, 0).occupant(), soldier);
    EXPECT_EQ(Cell(0, 3).occupant(), nullptr);
    EXPECT_EQ(Cell(1, 1).occupant(), nullptr);
    EXPECT_TRUE(Open()) << "a tap under the popup does not reopen or close it";

    ASSERT_TRUE(world->Find("StatsCloseButton")->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Globals::itemClickActive);
    // This is the same move that was refused above, so closing the popup is what made the
    // difference.
    DragItem(soldier, At(Cell(0, 3)));
    EXPECT_EQ(Cell(0, 3).occupant(), soldier);
}

TEST_F(ItemStats, TheLevelCountsFromOneAndRisesWithAMerge) {
    // With a single kind to roll from, both offers are twins and can merge.
    RollFrom({Kind(ItemTypes::HealthBooster)});
    Items* a = Offer(0);
    Items* b = Offer(1);
    ASSERT_TRUE(a && b);
    DragItem(a, At(Cell(0, 1)));
    Tap(*a);
    EXPECT_EQ(stats->itemLevelText->text, "Merge 1");
    // The popup has to be closed first, or the merging drag below would be ignored.
    stats->StatsClose();
    DragItem(b, At(Cell(0, 1)));
    // The item already in the cell survives the merge and goes from level 0 to 1, so a is still
    // valid for the next tap.
    ASSERT_EQ(a->itemMergeLevel, 1);
    Tap(*a);
    EXPECT_EQ(stats->itemLevelText->text, "Merge 2");
}

TEST_F(ItemStats, TheCooldownShowsInGeneralNumberFormat) {
    // The format keeps seven significant digits, drops trailing zeros and turns to an exponent for
    // very small values: 12.345678 becomes 12.34568 and 0.00001 becomes 1E-05.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{1.5f, "1.5"}, {0.0f, "0"}, {3.0f, "3"}, {0.1f, "0.1"}, {12.345678f, "12.34568"}, {1e-5f, "1E-05"}};
    for (const auto& c : cases) EXPECT_EQ(ItemStatsManager::GeneralNumber(c.seconds), c.shown) << c.seconds;

    Items* booster = Offer(1);
    // The cooldown is changed just before the tap, so the text must come from the item's current
    // value. The item still lies in the shop, where a tap opens the popup as well.
    booster->cooldownTime = 1.5f;
    Tap(*booster);
    EXPECT_EQ(stats->itemCooldownText->text, "1.5s");
    EXPECT_EQ(stats->itemTypeNameText->text, "Booster");
}

TEST_F(ItemStats, ATapOnAButtonOverABoardItemIsTheButtonsAlone) {
    // An upgrade card's button over the board, say: the tap picks the card and leaves the item
    // under it alone.
    Items* soldier = Offer(0);
    DragItem(soldier, At(Cell(0, 0)));
    // The button is centred on the item's own screen point, so a tap aimed at the item hits both.
    const glm::vec2 over = Screen(soldier->transform().position());
    engine::GameObject* canvas = ui::ScreenCanvas(*world, "CardCanvas", 20);
    engine::Button* card = ui::Button(*world, "CardButton", &canvas->transform(),
                                      ui::At({0.0f, 0.0f}, over, {300.0f, 300.0f}), "PICK", glm::vec4(1.0f));
    int clicks = 0;
    card->onClick.Add([&clicks] { ++clicks; });
    Frames(1);
    Tap(*soldier);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Open());
    // With the flag still on, the popup cannot be the reason why the drag below fails. It is the
    // button over the press point that takes the press.
    EXPECT_TRUE(Globals::itemClickActive);
    DragItem(soldier, At(Cell(0, 3)));
    EXPECT_EQ(Cell(0, 0).occupant(), soldier) << "nor does a press there pick the item up";
}

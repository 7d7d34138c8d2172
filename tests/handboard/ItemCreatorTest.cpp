// The hand item creator: the weighted pick, the starting items and their level, the levels an
// item cannot hold, the reroll and the row of parking cells.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "handboard/ItemStone.h"
#include "handboard/ItemSubSlot.h"
#include "tests/handboard/HandBoardTestWorld.h"

namespace {

using handtest::HandBoardTestWorld;

// A kind of two merge levels, the default.
const engine::Registration kTwoLevels([] {
    // Registered by name during static initialisation, so the tests below can put the plain string
    // into a pool. It sets no level count, which leaves ItemStone's default: levels 0 and 1.
    engine::Templates::Register("TwoLevelHandItem", [](engine::World& world) {
        engine::GameObject* root = world.CreateObject("TwoLevelHandItem");
        root->AddComponent<ItemStone>();
        return root;
    });
});

}  // namespace

TEST(ItemCreatorPick, TheFirstIndexWhoseRunningWeightExceedsTheRollIsPickedAndAWeightOfZeroNever) {
    const std::vector<int> weights = {1, 3, 0};
    // The running sums are 1, 4 and 4. Roll 0 is below 1 and gives index 0, rolls 1 to 3 are below
    // 4 and give index 1, and roll 4 is below no sum, so it falls back to index 0.
    const struct {
        int r, index;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 0}};
    for (const auto& c : cases) EXPECT_EQ(ItemCreatorSubPanel::WeightedIndex(weights, c.r), c.index) << c.r;
    // An empty list gives 0 too, so the result alone does not show that there is an entry to take.
    EXPECT_EQ(ItemCreatorSubPanel::WeightedIndex({}, 0), 0);
}

TEST_F(HandBoardTestWorld, TheStartingItemsAreStartBallCountPlusOneAtTheLevelOfTheLevelIndexOverThree) {
    // Index 12 over 3 gives level 4, while 30 over 3 would be 10 and comes out capped at 5.
    const struct {
        int levelIndex, startBallCount, level;
    } cases[] = {{0, 0, 0}, {12, 2, 4}, {30, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        // Each case starts from no items and an empty pool: FirstBallCreator fills the pool
        // itself, and items left from the case before would spoil the count.
        creator().ReRoll();
        creator().itemPoolList.clear();
        Globals::currentLevelIndex = c.levelIndex;
        Globals::startBallCount = c.startBallCount;
        creator().FirstBallCreator();
        Frames(3);
        EXPECT_TRUE(creator().currentItemList.empty()) << "made 0.1 s later";
        Run(0.2f);
        ASSERT_EQ(creator().currentItemList.size(), size_t(c.startBallCount + 1));
        for (const auto& item : creator().currentItemList) EXPECT_EQ(item->itemMergeLevel, c.level);
    }
}

TEST_F(HandBoardTestWorld, TheSkillFlagsAddTheirKindsToThePoolAfterTheRecordsOwn) {
    creator().itemPoolList.clear();
    creator().splitBall = Kind(1);
    creator().fastBall = "TwoLevelHandItem";
    Globals::splitBall = 1;
    Globals::fastBall = 1;
    creator().FirstBallCreator();
    // The first two entries are the records' own. Kind(1) then appears again because a skill adds
    // its kind without looking for duplicates.
    const std::vector<engine::Template> expected = {Kind(0), Kind(1), Kind(1), "TwoLevelHandItem"};
    EXPECT_EQ(creator().itemPoolList, expected);
}

TEST_F(HandBoardTestWorld, ALevelBeyondTheKindsLastMakesTheItemAtItsLastLevel) {
    creator().itemPoolList = {"TwoLevelHandItem"};
    Globals::currentLevelIndex = 30;
    // 30 / 5 is 6, clamped to 4, which is still past the kind's last level of 1. The one-entry
    // pool forces the pick.
    creator().ItemCreator(std::clamp(Globals::currentLevelIndex / 5, 0, 4));
    ASSERT_EQ(creator().currentItemList.size(), 1u);
    EXPECT_EQ(creator().currentItemList[0]->itemMergeLevel, 1);
}

TEST_F(HandBoardTestWorld, ARerollDestroysTheCreatorsItemsAndLeavesTheirHandsFree) {
    for (int i = 0; i < scenes::kHandCount; ++i) Made();
    ASSERT_TRUE(registry().allSlotIsFull);
    creator().ReRoll();
    Frames(1);
    EXPECT_TRUE(creator().currentItemList.empty());
    EXPECT_FALSE(registry().allSlotIsFull);
    // The registry's list, its full flag and each cell's own list all record the same occupancy,
    // so a reroll has to clear all three.
    EXPECT_TRUE(registry().allItemSlot.empty());
    for (int hand = 0; hand < scenes::kHandCount; ++hand) {
        EXPECT_EQ(Occupant(hand), nullptr);
        EXPECT_TRUE(Cell(hand).slotPanel->itemInsideSlot.empty());
    }
    // The key R rerolls too.
    Made();
    engine::Input::QueueKeyDown("r");
    Frames(2);
    EXPECT_TRUE(creator().currentItemList.empty());
}

TEST_F(HandBoardTestWorld, ARerollDestroysEveryParkedItemAndKeepsTheRowsParkingCells) {
    // Three items parked in the row's three cells, as a scene parks them.
    std::vector<engine::Handle<Item>> parked;
    for (size_t i = 0; i < 3; ++i) {
        Item* item = Made();
        // The item leaves its hand first; then item and cell are linked in both directions.
        item->SlotOutItem();
        ItemSubSlot* cell = creator().itemSubSlotList[i].Get();
        item->targetSubSlot = cell;
        cell->currentItem = item;
        parked.push_back(item);
    }
    creator().ReRoll();
    Frames(1);
    // A handle turns false once its object is destroyed, which a raw pointer could not show.
    for (const auto& item : parked) EXPECT_FALSE(item);
    EXPECT_TRUE(creator().currentItemList.empty());
    ASSERT_EQ(creator().itemSubSlotList.size(), 3u);
    for (const auto& cell : creator().itemSubSlotList) {
        ASSERT_TRUE(cell);
        EXPECT_FALSE(cell->currentItem);
    }
}

TEST_F(HandBoardTestWorld, AParkingCellIsAddedInTheMiddleOfTheRowAndTheLastOneIsNeverRemoved) {
    std::vector<ItemSubSlot*> row;
    for (const auto& cell : creator().itemSubSlotList) row.push_back(cell.Get());
    ASSERT_EQ(row.size(), 3u);
    // With three cells the middle is 3 / 2 = 1: the new cell takes the old middle cell's index and
    // position, and that cell moves on to index 2.
    EXPECT_EQ(creator().AddNewSlot(), 1);
    ASSERT_EQ(creator().itemSubSlotList.size(), 4u);
    ItemSubSlot* added = creator().itemSubSlotList[1].Get();
    EXPECT_NEAR(glm::distance(At(*added), At(*row[1])), 0.0f, 1e-4f);
    EXPECT_EQ(added->itemCreatorSubPanel.Get(), &creator());
    EXPECT_EQ(creator().itemSubSlotList[2].Get(), row[1]);
    for (ItemSubSlot* cell : {row[0], row[1], row[2]}) creator().RemoveSlot(cell);
    ASSERT_EQ(creator().itemSubSlotList.size(), 1u);
    creator().RemoveSlot(added);
    // The frame gives a destruction, had one been asked for, time to show.
    Frames(1);
    ASSERT_EQ(creator().itemSubSlotList.size(), 1u);
    EXPECT_TRUE(creator().itemSubSlotList[0]);
}

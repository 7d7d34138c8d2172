/*
 * Moves shop items with simulated pointer events and checks where they come to rest, when they
 * merge and whether a drag ends properly. A test builds the board, takes an item from Offer, drags
 * it to a cell and then compares the records of the placement: the cell's occupant, the item's
 * occupiedSlots and the shop cell's currentItem. Items::selectedObject and
 * Globals::itemClickActive are shared by all items, so the drag tests also check that no selection
 * is left over and that the next drag is taken.
 */
#include <gtest/gtest.h>

#include "board/ItemsCreatorSubPanels.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/platform/Haptics.h"
#include "flow/VibratoManager.h"
#include "tests/board/BoardTestWorld.h"
#include "weapons/BulletSpawnManager.h"

using boardtest::BoardTestWorld;

namespace {

// Keeps the text of each merge popup in order and drops its position and colour, so a test can
// read what a merge announced without a popup being drawn.
class RecordingSpawn : public BulletSpawnManager {
public:
    std::vector<std::string> texts;
    void MergeLevelPointSpawn(glm::vec3 pos, std::string pointValue, glm::vec4 _color) override {
        texts.push_back(pointValue);
    }
};

// The midpoint makes an item overlap two neighbouring cells at once: for x 1 and x 2 it gives 1.5.
glm::vec3 Between(const glm::vec3& a, const glm::vec3& b) { return (a + b) * 0.5f; }

}  // namespace

TEST_F(BoardTestWorld, AnItemHoldsOnlyTheCellsItClaimedAndFreesExactlyThoseWhenPickedUp) {
    Build();
    Items* soldier = Offer(0);
    Items* booster = Offer(1);
    // Dropped on the line between two cells of one group: it glides into the nearer one and
    // leaves the other free.
    DragItem(soldier, Between(At(Cell(0, 1)), At(Cell(0, 2))) + glm::vec3(-0.05f, 0.0f, 0.0f));
    EXPECT_EQ(Cell(0, 1).occupant(), soldier);
    EXPECT_FALSE(Cell(0, 2).occupant());
    // The neighbour has to be really free, not just look empty: a second item is accepted there
    // right beside the first.
    DragItem(booster, At(Cell(0, 2)));
    EXPECT_EQ(Cell(0, 2).occupant(), booster);

    // Picked up and moved away, it leaves no stale occupant behind.
    DragItem(soldier, At(Cell(1, 4)));
    EXPECT_FALSE(Cell(0, 1).occupant());
    EXPECT_EQ(Cell(0, 2).occupant(), booster);
    EXPECT_EQ(Cell(1, 4).occupant(), soldier);
    // The item's own list must shrink along with the cells. An entry left from the first cell
    // would make this 2.
    EXPECT_EQ(soldier->occupiedSlots.size(), 1u);
}

TEST_F(BoardTestWorld, AMultiCellItemNeedsEnoughCellsOfOneGroupAndClaimsThatMany) {
    Build();
    Items* wide = Offer(1);
    // The size is set by hand, which turns an ordinary single-cell offer into one that needs two
    // cells.
    wide->slotCount = 2;
    DragItem(wide, At(Cell(0, 1)));  // one cell only
    EXPECT_FALSE(Cell(0, 1).occupant());
    // A refused drop sends the item back to its shop cell, which still names it as its current
    // item.
    EXPECT_EQ(ShopCell(1).currentItem.Get(), wide);

    // The item touches two cells here, but each group contributes just one. Cells are counted per
    // group, so 1 is short of the 2 it needs and neither cell is claimed.
    DragItem(wide, Between(At(Cell(0, 1)), At(Cell(1, 1))));  // two cells of two groups
    EXPECT_FALSE(Cell(0, 1).occupant());
    EXPECT_FALSE(Cell(1, 1).occupant());

    DragItem(wide, Between(At(Cell(0, 1)), At(Cell(0, 2))));
    EXPECT_EQ(Cell(0, 1).occupant(), wide);
    EXPECT_EQ(Cell(0, 2).occupant(), wide);
    EXPECT_EQ(wide->occupiedSlots.size(), 2u);

    DragItem(wide, {0.0f, 2.0f, 0.0f});  // back to where it was, both cells again
    EXPECT_EQ(Cell(0, 1).occupant(), wide);
    EXPECT_EQ(Cell(0, 2).occupant(), wide);
    DragItem(wide, Between(At(Cell(1, 3)), At(Cell(1, 4))));
    EXPECT_FALSE(Cell(0, 1).occupant());
    EXPECT_FALSE(Cell(0, 2).occupant());
    EXPECT_EQ(Cell(1, 3).occupant(), wide);
    EXPECT_EQ(Cell(1, 4).occupant(), wide);
}

TEST_F(BoardTestWorld, AReleaseEndsTheDragEvenWhenClicksWereSwitchedOffDuringIt) {
    Build();
    Items* soldier = Offer(0);
    engine::Input::QueuePointerDown(Screen(soldier->transform().position()));
    Frames(1);
    engine::Input::QueuePointerMove(Screen(At(Cell(0, 2))));
    Frames(20);
    // The flag goes off in the middle of the drag. It may stop new presses, but the release must
    // still be handled, or the item would stay selected with no pointer holding it.
    Globals::itemClickActive = false;  // what a win or fail does
    engine::Input::QueuePointerUp(Screen(At(Cell(0, 2))));
    Run(0.5f);
    EXPECT_FALSE(soldier->isDragging);
    EXPECT_FALSE(Items::selectedObject);
    EXPECT_EQ(Cell(0, 2).occupant(), soldier);

    // The flag is global and has to be on again before another drag can start.
    Globals::itemClickActive = true;
    DragItem(Offer(1), At(Cell(0, 4)));  // the next drag is taken
    EXPECT_TRUE(Cell(0, 4).occupant());
}

TEST_F(BoardTestWorld, AClickWhosePressAndReleaseFallInOneFrameIsATapAndLeavesNoDragBehind) {
    // A quick mouse click in a window can put both events into one frame.
    Build();
    Items* soldier = Offer(0);
    const glm::vec3 home = soldier->transform().position();
    engine::Input::QueuePointerDown(Screen(home));
    engine::Input::QueuePointerUp(Screen(home));
    Frames(1);
    EXPECT_FALSE(soldier->isDragging);
    EXPECT_FALSE(Items::selectedObject);
    EXPECT_EQ(ShopCell(0).currentItem.Get(), soldier);

    DragItem(Offer(1), At(Cell(0, 4)));  // the next drag is taken at once
    EXPECT_TRUE(Cell(0, 4).occupant());
}

TEST_F(BoardTestWorld, ATapLeavesTheItemWhereItIsButAMoveBackToThePressPointIsADrop) {
    Build();
    Items* soldier = Offer(0);
    const glm::vec3 home = soldier->transform().position();
    engine::Input::QueuePointerDown(Screen(home));
    Frames(1);
    engine::Input::QueuePointerUp(Screen(home));
    Run(0.3f);
    EXPECT_EQ(ShopCell(0).currentItem.Get(), soldier);
    EXPECT_FALSE(soldier->isDragging);

    // Out onto the board and back to the exact press point: it was dragged, so it goes home
    // to its shop cell instead of being left out of every cell.
    engine::Input::QueuePointerDown(Screen(home));
    Frames(1);
    // The pointer goes out and comes back with frames in between, so the item really travels.
    // Press and release points end up equal, which means that comparing those two alone would
    // mistake this drag for a tap.
    engine::Input::QueuePointerMove(Screen(At(Cell(0, 2))));
    Frames(10);
    engine::Input::QueuePointerMove(Screen(home));
    Frames(10);
    engine::Input::QueuePointerUp(Screen(home));
    Run(0.5f);
    EXPECT_EQ(ShopCell(0).currentItem.Get(), soldier);
    // Being the shop cell's current item is not enough: the item must also hang under that cell's
    // mask again.
    EXPECT_EQ(soldier->transform().parent(), ShopCell(0).maskTR.Get());
    EXPECT_FALSE(Items::selectedObject);
}

TEST_F(BoardTestWorld, TwinsMergeUpToTheMaximumLevelWithPopupAndVibration) {
    Build();
    // A merge shows its level text through the spawn manager and buzzes through the vibration
    // manager, so both are put into this world to make the effects visible to the test.
    auto* spawn = world->CreateObject("Spawn")->AddComponent<RecordingSpawn>();
    world->CreateObject("Haptics")->AddComponent<VibratoManager>();
    Globals::moneyAmount = 1000;
    const std::string booster = Kind(ItemTypes::DamageBooster);
    // Each call rolls a fresh booster at level 0 and drops it in the given column of group 1. Two
    // calls on one column make a level 1 item, so a level 2 item takes four boosters.
    auto placeOne = [&](int column) {
        RollFrom({booster});
        DragItem(Offer(0), At(Cell(1, column)));
    };
    placeOne(0);
    placeOne(0);  // 0 + 0
    Items* survivor = Cell(1, 0).occupant();
    ASSERT_TRUE(survivor);
    EXPECT_EQ(survivor->itemMergeLevel, 1);
    // The sprite list is indexed by merge level: going from 0 to 1 hides entry 0 and shows entry
    // 1.
    EXPECT_TRUE(survivor->itemSpriteList[1]->activeSelf());
    EXPECT_FALSE(survivor->itemSpriteList[0]->activeSelf());
    EXPECT_EQ(spawn->texts, std::vector<std::string>{"Lvl 2"});
    EXPECT_FALSE(engine::Haptics::Recorded().empty());

    placeOne(1);
    placeOne(1);
    DragItem(Cell(1, 1).occupant(), At(Cell(1, 0)));  // 1 + 1 with maximum 2
    EXPECT_EQ(survivor->itemMergeLevel, 2);
    // At merge level 2 the text is "Lvl Max" and not "Lvl 3", because the maximum is reached.
    EXPECT_EQ(spawn->texts.back(), "Lvl Max");
    // Four boosters went into this one, and those merged away must have left the board's list too.
    EXPECT_EQ(board().allItemSlot.size(), 1u);

    // Another four boosters are merged in columns 1 and 2 to make a second item at the maximum.
    placeOne(1);
    placeOne(1);
    placeOne(2);
    placeOne(2);
    DragItem(Cell(1, 2).occupant(), At(Cell(1, 1)));
    Items* second = Cell(1, 1).occupant();
    ASSERT_EQ(second->itemMergeLevel, 2);
    DragItem(second, At(Cell(1, 0)));  // two at the maximum: blocked, back home
    EXPECT_EQ(Cell(1, 1).occupant(), second);
    EXPECT_EQ(survivor->itemMergeLevel, 2);
}

TEST_F(BoardTestWorld, PickingUpSwitchesTheColliderOffForOneFrameAndRebuildsTheOverlaps) {
    Build();
    Items* soldier = Offer(0);
    DragItem(soldier, At(Cell(0, 2)));
    ASSERT_EQ(soldier->targetSlotList.size(), 1u);
    auto* circle = soldier->GetComponent<engine::CircleCollider2D>();
    const glm::vec3 at = soldier->transform().position();
    engine::Input::QueuePointerDown(Screen(at));
    Frames(1);
    // A move of 0.01 is enough to begin the pickup while the item stays over its cell, so the same
    // overlap must come back afterwards.
    engine::Input::QueuePointerMove(Screen(at + glm::vec3(0.01f, 0.0f, 0.0f)));
    Frames(1);
    EXPECT_FALSE(circle->enabled());
    Frames(1);
    EXPECT_TRUE(circle->enabled());
    Frames(3);
    // Exactly one entry shows that the cell was neither lost when the collider went off nor added
    // twice when it came back.
    ASSERT_EQ(soldier->targetSlotList.size(), 1u);
    EXPECT_EQ(soldier->targetSlotList.front().Get(), &Cell(0, 2));
    engine::Input::QueuePointerUp(Screen(at));
    Run(0.5f);
    EXPECT_EQ(Cell(0, 2).occupant(), soldier);
}

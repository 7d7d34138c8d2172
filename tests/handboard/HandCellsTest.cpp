// Hand cells and the registry: the full-board flag, the statistics, and the panel reset with its
// later re-check.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "handboard/ItemStone.h"
#include "tests/handboard/HandBoardTestWorld.h"

namespace {

using handtest::HandBoardTestWorld;

}  // namespace

TEST_F(HandBoardTestWorld, TheHandsRegisterInTheirOrderAndTheBoardIsFullWhileEveryHandCellIsTaken) {
    ASSERT_EQ(registry().slotPanels.size(), size_t(scenes::kHandCount));
    for (int hand = 0; hand < scenes::kHandCount; ++hand) EXPECT_EQ(registry().PanelOf(hand), Cell(hand).slotPanel.Get());
    for (int i = 0; i < scenes::kHandCount; ++i) Made();
    EXPECT_TRUE(registry().allSlotIsFull);
    // Taking one item out of its hand makes room at its first movement.
    Item* item = Occupant(1);
    engine::Input::QueuePointerDown(Screen(At(*item)));
    Frames(1);
    engine::Input::QueuePointerMove(Screen(At(*item) + glm::vec3(0.0f, 1.0f, 0.0f)));
    Frames(2);
    EXPECT_FALSE(registry().allSlotIsFull);
    EXPECT_EQ(Occupant(1), nullptr);
    EXPECT_EQ(registry().allItemSlot.size(), 3u);
    Frames(20);
    engine::Input::QueuePointerUp(Screen(At(*item)));
    Run(0.6f);
    EXPECT_TRUE(registry().allSlotIsFull) << "released off the hands, it flies to the one free hand";
    EXPECT_EQ(Occupant(1), item);
    // Whatever stands in the hands, the statistics show 0.
    for (const auto& label : {registry().attackText, registry().healthText, registry().armorText}) EXPECT_EQ(label->text, "0");
}

TEST_F(HandBoardTestWorld, AHandResetSendsItsItemsBackAtOnceAndReChecksTheOthersATenthOfASecondLater) {
    Item* inHandThree = Made();
    Item* inHandTwo = Made();
    Item* inHandOne = Made();
    // An item that needs two cells but covers one: the re-check sends it back too.
    inHandOne->slotCount = 2;
    registry().SlotPanelReset(2);
    EXPECT_EQ(Occupant(2), nullptr);
    EXPECT_TRUE(Cell(2).slotPanel->itemInsideSlot.empty());
    EXPECT_EQ(registry().allItemSlot.size(), 2u);
    EXPECT_EQ(Occupant(1), inHandOne);
    Run(0.15f);
    EXPECT_EQ(Occupant(1), nullptr);
    EXPECT_EQ(Occupant(3), inHandThree);
    ASSERT_EQ(registry().allItemSlot.size(), 1u);
    EXPECT_EQ(registry().allItemSlot[0].Get(), inHandThree);
    Run(0.6f);
    // Both flew back to the creator row.
    for (Item* back : {inHandTwo, inHandOne}) {
        float nearest = 1e9f;
        for (const auto& point : creator().itemSubSlotPosListTR) nearest = std::min(nearest, glm::distance(At(*back), point->position()));
        EXPECT_LT(nearest, 1e-3f);
    }
}

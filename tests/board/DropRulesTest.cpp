/*
 * Drops shop offers and placed items onto board cells and checks where each one ends and what it
 * costs. The parameterised test runs one gesture against a table of targets and amounts of money:
 * a refused drop must leave the money alone, and a merge must charge like a placement. The plain
 * tests follow a free offer, an item already on the board, and the price label after a refused
 * purchase.
 */
#include <gtest/gtest.h>

#include "tests/board/BoardTestWorld.h"

using boardtest::BoardTestWorld;

namespace {

// What stands in the target cell when an offer is dropped on it.
enum class Target { Empty, Twin, Other, OffBoard, TwoGroups };
enum class Ends { Placed, Merged, BackInShop };

struct DropCase {
    const char* name;
    int money;
    Target target;
    Ends ends;
    int moneyAfter;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// DropCase; failures then show the case name instead of raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class OfferDrop : public BoardTestWorld, public ::testing::WithParamInterface<DropCase> {};

}  // namespace

// A health booster costs 15. The offer is dropped on cell (1, 1); "Twin" and "Other" put a
// placed booster or soldier there first.
TEST_P(OfferDrop, DecidesBeforeCharging) {
    const DropCase& c = GetParam();
    Build();
    // Enough for the preparing purchase; the case's own amount is set afterwards, so that first
    // charge does not reach the checked total.
    Globals::moneyAmount = 100;
    if (c.target == Target::Twin || c.target == Target::Other) {
        RollFrom({c.target == Target::Twin ? Kind(ItemTypes::HealthBooster) : Soldier()});
        DragItem(Offer(0), At(Cell(1, 1)));
        ASSERT_TRUE(Cell(1, 1).occupant());
    }
    Globals::moneyAmount = c.money;
    RollFrom({Kind(ItemTypes::HealthBooster)});
    Items* offer = Offer(0);
    ASSERT_TRUE(offer);
    // A merge destroys the dropped offer and would leave the raw pointer dangling; the handle
    // tests false instead.
    const engine::Handle<Items> held(offer);
    glm::vec3 to = At(Cell(1, 1));
    if (c.target == Target::OffBoard) to = {0.0f, 2.0f, 0.0f};
    // The midpoint of two cells whose first index differs, so the drop belongs to neither and must
    // be refused.
    if (c.target == Target::TwoGroups) to = (At(Cell(0, 1)) + At(Cell(1, 1))) * 0.5f;
    DragItem(offer, to);

    EXPECT_EQ(Globals::moneyAmount, c.moneyAfter);
    switch (c.ends) {
        case Ends::Placed:
            ASSERT_TRUE(held);
            EXPECT_EQ(Cell(1, 1).occupant(), held.Get());
            EXPECT_TRUE(held->isBought);
            EXPECT_EQ(board().allItemSlot.size(), 1u);
            break;
        case Ends::Merged:
            EXPECT_FALSE(held);
            ASSERT_TRUE(Cell(1, 1).occupant());
            EXPECT_EQ(Cell(1, 1).occupant()->itemMergeLevel, 1);
            break;
        case Ends::BackInShop:
            ASSERT_TRUE(held);
            EXPECT_FALSE(held->isBought);
            EXPECT_EQ(ShopCell(0).currentItem.Get(), held.Get());
            EXPECT_EQ(held->transform().parent(), ShopCell(0).maskTR.Get());
            EXPECT_NEAR(glm::length(held->transform().position() - At(ShopCell(0))), 0.0f, 1e-3f);
            break;
    }
}

// With a price of 15, 40 leaves 25, while 14 is one short and stays 14. The names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferDrop,
    ::testing::Values(DropCase{"AffordableOnEmpty", 40, Target::Empty, Ends::Placed, 25},
                      DropCase{"TooPoor", 14, Target::Empty, Ends::BackInShop, 14},
                      DropCase{"OnTwinMerges", 40, Target::Twin, Ends::Merged, 25},
                      DropCase{"OnOtherItemIsNotCharged", 40, Target::Other, Ends::BackInShop, 40},
                      DropCase{"OffTheBoard", 40, Target::OffBoard, Ends::BackInShop, 40},
                      DropCase{"AcrossTwoGroups", 40, Target::TwoGroups, Ends::BackInShop, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTestWorld, AFreeStarterCostsNothingAndCountsAsTaken) {
    Build();
    Items* soldier = Offer(0);
    ASSERT_TRUE(soldier);
    EXPECT_TRUE(soldier->isFree);
    EXPECT_EQ(ShopCell(0).costText->text, "FREE");
    EXPECT_FALSE(ShopCell(0).goldIconGO->activeSelf());
    Globals::moneyAmount = 7;
    DragItem(soldier, At(Cell(0, 0)));
    EXPECT_EQ(Globals::moneyAmount, 7);
    EXPECT_EQ(Globals::itemBuyCounter, 1);
    EXPECT_EQ(Cell(0, 0).occupant(), soldier);
}

TEST_F(BoardTestWorld, APlacedItemMovesBetweenCellsAndReturnsWhenBlockedOrDroppedOffTheBoard) {
    Build();
    Items* soldier = Offer(0);
    Items* booster = Offer(1);
    DragItem(soldier, At(Cell(0, 0)));
    DragItem(booster, At(Cell(0, 1)));
    ASSERT_EQ(Cell(0, 1).occupant(), booster);

    DragItem(soldier, At(Cell(0, 3)));
    EXPECT_EQ(Cell(0, 3).occupant(), soldier);
    EXPECT_FALSE(Cell(0, 0).occupant());

    DragItem(soldier, At(Cell(0, 1)));  // blocked by the booster
    EXPECT_EQ(Cell(0, 3).occupant(), soldier);
    EXPECT_EQ(Cell(0, 1).occupant(), booster);

    DragItem(soldier, {0.0f, 2.0f, 0.0f});
    EXPECT_EQ(Cell(0, 3).occupant(), soldier);
    EXPECT_NEAR(glm::length(soldier->transform().position() - At(Cell(0, 3))), 0.0f, 1e-3f);
    // Two entries for two items: moving and returning must not list the soldier again.
    EXPECT_EQ(board().allItemSlot.size(), 2u);
}

TEST_F(BoardTestWorld, AnUnaffordableDropFlashesThePriceForAboutASecond) {
    Build();
    Globals::moneyAmount = 0;
    RollFrom({Kind(ItemTypes::HealthBooster)});
    engine::TextRenderer* price = ShopCell(0).costText.Get();
    EXPECT_EQ(price->text, "15");
    EXPECT_EQ(price->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(ShopCell(0).buyAvailableGO->activeSelf());
    Items* offer = Offer(0);
    // The gesture is queued step by step here, so that the test decides how much time passes
    // between the release and the first look at the colour.
    engine::Input::QueuePointerDown(Screen(offer->transform().position()));
    Frames(1);
    engine::Input::QueuePointerMove(Screen(At(Cell(1, 1))));
    Frames(10);
    engine::Input::QueuePointerUp(Screen(At(Cell(1, 1))));
    Run(0.25f);
    EXPECT_NE(price->color, glm::vec4(1, 0, 0, 1));  // halfway between red and black
    // Raised in mid-flash: 20 covers the price of 15, so the label must end black, yet the refused
    // drop is not retried and the offer stays in its cell.
    Globals::moneyAmount = 20;
    Run(1.0f);
    EXPECT_EQ(price->color, glm::vec4(0, 0, 0, 1));  // the flash's end recolours for the money now
    EXPECT_TRUE(ShopCell(0).buyAvailableGO->activeSelf());
    EXPECT_EQ(ShopCell(0).currentItem.Get(), offer);
}

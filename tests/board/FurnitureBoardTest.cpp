// The furniture board as the player drags it: the scene's own rooms, shop and items, driven by
// pointer presses, moves and releases through the scene's camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/FurnitureItem.h"
#include "board/FurnitureSlot.h"
#include "board/FurnitureSlotPanel.h"
#include "board/ItemSubSlots.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/Globals.h"
#include "scenes/FurnitureBoard.h"
#include "tests/support/GameTestWorld.h"

namespace {

// Fixture that builds the scene and turns world positions into queued pointer events. Merges and
// rolls destroy items, so it tracks them by handle and looks names up only among those that were
// alive at the last Refresh.
class FurnitureBoard : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        scene = scenes::BuildFurnitureBoard(*world);
        // Handles are taken while all the items still exist; everything later is derived from
        // them, not from scene.items, which keeps its entries after a merge.
        for (FurnitureItem* item : scene.items) handles.push_back(item);
        Refresh();
        Run(1.0f);  // the first contacts have come
    }

    // Searches the list made by the last Refresh and returns null for an unknown name. After
    // anything that may destroy an item, call Refresh, Drag or Exists first, or the list can still
    // hold a dead pointer.
    FurnitureItem* Item(const std::string& name) const {
        for (FurnitureItem* item : held)
            if (item && item->gameObject().name() == name) return item;
        return nullptr;
    }
    /// Whether the scene's item of that name still exists.
    bool Exists(const std::string& name) {
        Refresh();
        return Item(name) != nullptr;
    }
    // Rebuilds the plain pointers from the handles, leaving out items that have been destroyed
    // since.
    void Refresh() {
        held.clear();
        for (const auto& entry : handles)
            if (FurnitureItem* item = entry.Get()) held.push_back(item);
    }
    // The cells lie in one flat list: room by room, then row by row. With three columns, Cell(0,
    // 2, 1) is entry 2 * 3 + 1 = 7. The indexes are not checked, so callers must stay in range.
    FurnitureSlot& Cell(int room, int row, int column) const {
        return *scene.cells[size_t((room * scenes::kFurnitureRows + row) * scenes::kFurnitureRoomColumns + column)];
    }
    ItemSubSlots& ShopCell(int index) const { return *scene.shop->itemSubSlotList[size_t(index)]; }
    static glm::vec3 At(const engine::Component& where) { return where.transform().position(); }

    // Pointer events take screen coordinates, so the depth that the camera returns is dropped.
    glm::vec2 Screen(glm::vec3 at) const {
        const glm::vec3 screen = scene.camera->WorldToScreenPoint(at);
        return {screen.x, screen.y};
    }
    /// Presses at `from` and moves the pointer to `to` over `frames`, holding it there a while.
    void Hover(glm::vec3 from, glm::vec3 to, int frames = 20) {
        engine::Input::QueuePointerDown(Screen(from));
        // The press gets a frame of its own, so it is handled at the starting point before the
        // pointer moves.
        Frames(1);
        MoveTo(from, to, frames);
    }
    // Moves in equal steps, one a frame. Counting from 1 skips the starting point and makes the
    // last step land exactly on `to`: with 20 frames the first move covers 5% of the way. With
    // `frames` at 0 the pointer would not move at all.
    void MoveTo(glm::vec3 from, glm::vec3 to, int frames = 20) {
        for (int i = 1; i <= frames; ++i) {
            engine::Input::QueuePointerMove(Screen(from + (to - from) * (float(i) / float(frames))));
            Frames(1);
        }
        // The pointer rests here so that contacts and highlights can catch up with the item before
        // a test looks at them.
        Frames(15);
    }
    // Half a second lets the slide that follows a release finish, so the checks see the item at
    // rest. Tests that need the slide itself queue the release directly.
    void Release(glm::vec3 at) {
        engine::Input::QueuePointerUp(Screen(at));
        Run(0.5f);
    }
    // The whole gesture. The item must be alive on entry, but may be gone on return if it merged,
    // hence the closing Refresh. A failed assertion here leaves only this helper, and the calling
    // test goes on.
    void Drag(FurnitureItem* item, glm::vec3 to) {
        ASSERT_TRUE(item);
        // Read before the press, because the item follows the pointer afterwards.
        const glm::vec3 from = At(*item);
        Hover(from, to);
        Release(to);
        Refresh();
    }

    /// Standing on exactly `cells`: they name it, and its room and the board list it once.
    void ExpectPlaced(const FurnitureItem* item, std::initializer_list<const FurnitureSlot*> cells) const {
        // The list must not be empty, and its first cell must be the one the item's position
        // belongs to: a wide item is placed at its first cell, not between the two.
        ASSERT_TRUE(item);
        for (const FurnitureSlot* cell : cells) {
            EXPECT_EQ(cell->currentItem.Get(), item) << cell->gameObject().name();
            EXPECT_NEAR(glm::length(At(*item) - At(**cells.begin())), 0.0f, 1e-3f);
        }
        EXPECT_EQ(Count(scene.board->allFurnitureItemSlot, item), 1);
        EXPECT_EQ(Count((*cells.begin())->slotPanel->itemInsideSlot, item), 1);
        // Counted over both rooms, so a cell that the item left but that still names it makes the
        // number too high.
        EXPECT_EQ(CellsNaming(item), int(cells.size()));
        EXPECT_FALSE(item->targetSubSlot);
    }
    /// In one shop cell, at its place, listed once by the shop, on no cell.
    void ExpectInShop(const FurnitureItem* item) const {
        // Checks the link from both ends: one shop cell names the item, and the item names that
        // same cell and hangs under it.
        ASSERT_TRUE(item);
        EXPECT_EQ(Count(scene.shop->currentFurnitureItemList, item), 1);
        int naming = 0;
        for (const auto& cell : scene.shop->itemSubSlotList)
            if (cell->currentFurnitureItem.Get() == item) ++naming;
        EXPECT_EQ(naming, 1);
        ASSERT_TRUE(item->targetSubSlot);
        EXPECT_EQ(item->targetSubSlot->currentFurnitureItem.Get(), item);
        EXPECT_EQ(item->transform().parent(), &item->targetSubSlot->transform());
        EXPECT_NEAR(glm::length(At(*item) - At(*item->targetSubSlot)), 0.0f, 1e-3f);
        EXPECT_EQ(CellsNaming(item), 0);
        EXPECT_EQ(Count(scene.board->allFurnitureItemSlot, item), 0);
    }
    int CellsNaming(const FurnitureItem* item) const {
        return int(std::count_if(scene.cells.begin(), scene.cells.end(),
                                 [item](const FurnitureSlot* cell) { return cell->currentItem.Get() == item; }));
    }
    // Counts instead of searching, so that an item listed twice fails as clearly as one not
    // listed.
    template <class T>
    static int Count(const std::vector<engine::Handle<T>>& list, const T* value) {
        return int(std::count_if(list.begin(), list.end(), [value](const auto& h) { return h.Get() == value; }));
    }
    static bool Shaking(const FurnitureItem* item) { return item->itemAnimation->GetBool("shake"); }
    static glm::vec4 ColorOf(const FurnitureSlot& cell) { return cell.spriteBG->color; }
    /// The shown picture's index (-1 for none, -2 for more than one).
    static int ShownLevel(const FurnitureItem* item) {
        // Once two pictures are active the result stays -2. With pictures 0 and 2 active it goes
        // from -1 to 0 and then to -2.
        int shown = -1;
        for (size_t i = 0; i < item->itemSpriteList.size(); ++i)
            if (item->itemSpriteList[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }

    /// A point off the rooms and the shop.
    static constexpr glm::vec3 kAway{0.0f, 3.8f, 0.0f};

    // The namespace is needed here, because inside the fixture the plain name means the fixture
    // itself.
    scenes::FurnitureBoard scene;

private:
    std::vector<engine::Handle<FurnitureItem>> handles;
    std::vector<FurnitureItem*> held;
};

// One drop of `mover` on the cell where `occupant` stands. The unnamed namespace keeps this type
// apart from another of the same name in a different test source.
struct DropCase {
    const char* name;
    const char* mover;
    int room, row, column;  ///< the target cell
    const char* occupant;
    int mergedLevel;        ///< the occupant's level after the drop; -1: no merge
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class FurnitureDrop : public FurnitureBoard, public ::testing::WithParamInterface<DropCase> {};

}  // namespace

// Chairs go to level 2 at most (0 + 0 + 1 < 2), lamps to 4 (0 + 2 + 1 < 4). An occupant that
// cannot merge goes back to the shop and the dropped item takes its cell.
TEST_P(FurnitureDrop, OntoAnOccupiedCellMergesAdditivelyOrSendsTheOccupantBack) {
    const DropCase& c = GetParam();
    FurnitureItem* mover = Item(c.mover);
    FurnitureItem* occupant = Item(c.occupant);
    // Guards the table: if the scene were laid out differently, the case would otherwise test a
    // drop on some other item.
    ASSERT_EQ(Cell(c.room, c.row, c.column).currentItem.Get(), occupant);
    Drag(mover, At(Cell(c.room, c.row, c.column)));

    // The occupant outlives the drop in both outcomes. Exists also refreshes the list, so the
    // pointers used below are known to be alive.
    ASSERT_TRUE(Exists(c.occupant));
    if (c.mergedLevel >= 0) {
        EXPECT_FALSE(Exists(c.mover));
        EXPECT_EQ(occupant->itemMergeLevel, c.mergedLevel);
        EXPECT_EQ(ShownLevel(occupant), c.mergedLevel);
        ExpectPlaced(occupant, {&Cell(c.room, c.row, c.column)});
        // Four items were placed at the start. The mover came from the shop and is gone, so the
        // merge leaves the count as it was.
        EXPECT_EQ(scene.board->allFurnitureItemSlot.size(), 4u);
    } else {
        ASSERT_TRUE(Exists(c.mover));
        ExpectPlaced(mover, {&Cell(c.room, c.row, c.column)});
        ExpectInShop(occupant);
        EXPECT_EQ(mover->itemMergeLevel, 0);
        // Both levels are unchanged: a refused merge swaps places but must not touch either item's
        // growth.
        EXPECT_EQ(occupant->itemMergeLevel, 1);
    }
}

// A merge gives the sum of both levels plus one. Two chairs at 0 give 1; lamps at 0 and 2 give 3;
// chairs at 0 and 1 would give 2, which is not below 2, so -1 stands for no merge.
INSTANTIATE_TEST_SUITE_P(
    Cases, FurnitureDrop,
    ::testing::Values(DropCase{"TwoFirstLevelChairs", "Chair_B", 0, 0, 0, "Chair_A", 1},
                      DropCase{"AFirstLevelLampOnALevelThreeLamp", "Lamp_B", 1, 0, 1, "Lamp_A", 3},
                      DropCase{"AFirstLevelChairOnASecondLevelChair", "Chair_B", 1, 1, 2, "Chair_C", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FurnitureBoard, TheSceneStartsWithItsItemsAtRestInTheRoomsAndTheShop) {
    ExpectPlaced(Item("Chair_A"), {&Cell(0, 0, 0)});
    ExpectPlaced(Item("Lamp_A"), {&Cell(1, 0, 1)});
    ExpectPlaced(Item("Sofa_A"), {&Cell(0, 2, 0), &Cell(0, 2, 1)});
    ExpectPlaced(Item("Chair_C"), {&Cell(1, 1, 2)});
    for (const char* name : {"Chair_B", "Lamp_B", "Lamp_C", "Sofa_B"}) ExpectInShop(Item(name));
    for (FurnitureItem* item : scene.items) {
        EXPECT_FALSE(Shaking(item)) << item->gameObject().name();
        EXPECT_EQ(ShownLevel(item), item->itemMergeLevel) << item->gameObject().name();
    }
    // An occupied cell at rest shows its transparent colour, not the normal one; the hover test
    // relies on the same difference.
    for (const FurnitureSlot* cell : scene.cells)
        EXPECT_EQ(ColorOf(*cell), cell->currentItem ? cell->transparentColor : cell->normalColor) << cell->gameObject().name();
}

TEST_F(FurnitureBoard, DraggedOverItsTwinInTheShopItMergesThereAndFreesItsShopCell) {
    FurnitureItem* moving = Item("Lamp_C");
    FurnitureItem* twin = Item("Lamp_B");
    Drag(moving, At(*twin));
    EXPECT_FALSE(Exists("Lamp_C"));
    EXPECT_EQ(twin->itemMergeLevel, 1);
    ExpectInShop(twin);
    // Cell 2 held Lamp_C. It must be empty after the merge, or the shop would still count it as
    // taken.
    EXPECT_FALSE(ShopCell(2).currentFurnitureItem);
    EXPECT_EQ(scene.shop->currentFurnitureItemList.size(), 3u);
}

TEST_F(FurnitureBoard, APressAndReleaseWithoutMovingChangesNothing) {
    for (const char* name : {"Chair_A", "Chair_B"}) {
        FurnitureItem* item = Item(name);
        const glm::vec3 at = At(*item);
        engine::Input::QueuePointerDown(Screen(at));
        Frames(5);
        Release(at);
        EXPECT_NEAR(glm::length(At(*item) - at), 0.0f, 1e-4f) << name;
        // The selection is static and thus shared by all items, so one left behind here would
        // affect later presses.
        EXPECT_FALSE(FurnitureItem::selectedObject);
    }
    ExpectPlaced(Item("Chair_A"), {&Cell(0, 0, 0)});
    ExpectInShop(Item("Chair_B"));
}

TEST_F(FurnitureBoard, AWideItemNeedsItsTwoCellsInOneRoom) {
    FurnitureItem* sofa = Item("Sofa_B");
    Drag(sofa, At(Cell(0, 0, 2)));  // the last cell of room A and the first of room B
    ExpectInShop(sofa);
    Drag(sofa, At(Cell(1, 2, 2)));  // one cell only
    ExpectInShop(sofa);
    Drag(sofa, At(Cell(0, 1, 1)));
    ExpectPlaced(sofa, {&Cell(0, 1, 1), &Cell(0, 1, 2)});
    Drag(sofa, At(Cell(1, 2, 0)));
    ExpectPlaced(sofa, {&Cell(1, 2, 0), &Cell(1, 2, 1)});
    // A move must release both old cells and the old room's entry, since nothing else in this
    // gesture would clear them.
    EXPECT_FALSE(Cell(0, 1, 1).currentItem);
    EXPECT_FALSE(Cell(0, 1, 2).currentItem);
    EXPECT_EQ(Count(scene.rooms[0]->itemInsideSlot, sofa), 0);
}

// The standing sofa is met through both cells of the dropped one. ExpectInShop demands exactly one
// shop entry and one shop cell, so sending it back once per cell would fail.
TEST_F(FurnitureBoard, AnOccupantOnTwoOfTheCellsIsSentBackOnce) {
    FurnitureItem* standing = Item("Sofa_A");
    standing->itemMergeLevel = 1;  // too far grown to merge with a first-level sofa
    FurnitureItem* sofa = Item("Sofa_B");
    Drag(sofa, At(Cell(0, 2, 0)));
    ExpectPlaced(sofa, {&Cell(0, 2, 0), &Cell(0, 2, 1)});
    ExpectInShop(standing);
}

TEST_F(FurnitureBoard, EveryItemTakenBackToTheShopStandsInACellOfItsOwn) {
    for (const char* name : {"Chair_A", "Lamp_A", "Sofa_A", "Chair_C"}) Drag(Item(name), kAway);
    for (FurnitureItem* item : scene.items) ExpectInShop(item);
    // Each pair is compared once. The distance shows what the links alone cannot: that no two shop
    // cells lie on the same spot.
    for (size_t i = 0; i < scene.items.size(); ++i)
        for (size_t j = i + 1; j < scene.items.size(); ++j)
            EXPECT_GT(glm::length(At(*scene.items[i]) - At(*scene.items[j])), 0.9f)
                << scene.items[i]->gameObject().name() << " and " << scene.items[j]->gameObject().name();
}

TEST_F(FurnitureBoard, AReturnToAFullShopAddsACellFirst) {
    // A shop of four cells, all taken.
    auto& cells = scene.shop->itemSubSlotList;
    // The objects are destroyed before the list is cut, because resizing only forgets the entries
    // and would leave the cells in the world.
    for (size_t i = 4; i < cells.size(); ++i) world->Destroy(&cells[i]->gameObject());
    cells.resize(4);
    Frames(1);
    FurnitureItem* chair = Item("Chair_A");
    Drag(chair, kAway);
    EXPECT_EQ(scene.shop->itemSubSlotList.size(), 5u);
    ExpectInShop(chair);
    EXPECT_EQ(chair->targetSubSlot.Get(), &ShopCell(2));  // inserted at index 4 / 2
    EXPECT_FALSE(Cell(0, 0, 0).currentItem);
    EXPECT_EQ(Count(scene.rooms[0]->itemInsideSlot, chair), 0);
}

TEST_F(FurnitureBoard, HoverHighlightsFollowTheItemAndTheShakeEndsWithTheHover) {
    FurnitureItem* sofa = Item("Sofa_B");
    FurnitureItem* chair = Item("Chair_C");
    const glm::vec3 from = At(*sofa);
    // The sofa takes the cell under it and the next one in the row, so columns 1 and 2 light up
    // together.
    Hover(from, At(Cell(0, 0, 1)));
    EXPECT_EQ(ColorOf(Cell(0, 0, 1)), Cell(0, 0, 1).selectableColor);
    EXPECT_EQ(ColorOf(Cell(0, 0, 2)), Cell(0, 0, 2).selectableColor);

    MoveTo(At(Cell(0, 0, 1)), At(Cell(1, 1, 2)));  // one cell, and it is taken
    EXPECT_EQ(ColorOf(Cell(1, 1, 2)), Cell(1, 1, 2).fullColor);
    EXPECT_TRUE(Shaking(chair));
    EXPECT_EQ(ColorOf(Cell(0, 0, 1)), Cell(0, 0, 1).normalColor);

    MoveTo(At(Cell(1, 1, 2)), kAway);
    EXPECT_FALSE(Shaking(chair));
    // The cell is still occupied, so it returns to transparent, while the empty cell above went
    // back to normal.
    EXPECT_EQ(ColorOf(Cell(1, 1, 2)), Cell(1, 1, 2).transparentColor);

    // Released while still over the taken cell, it leaves the occupant still too.
    MoveTo(kAway, At(Cell(1, 1, 2)));
    // Makes sure the shake has started again; without it the check after the release would prove
    // nothing.
    ASSERT_TRUE(Shaking(chair));
    Release(At(Cell(1, 1, 2)));
    EXPECT_FALSE(Shaking(chair));
    ExpectInShop(sofa);
    ExpectPlaced(chair, {&Cell(1, 1, 2)});
}

// Unlike a press without movement, the pointer goes away and comes back, so the release has to
// pass through the normal drop and still end at the starting place.
TEST_F(FurnitureBoard, AnItemMovedAndBroughtBackToThePressPointIsDroppedByTheRules) {
    FurnitureItem* placed = Item("Chair_A");
    FurnitureItem* offer = Item("Chair_B");
    for (FurnitureItem* item : {placed, offer}) {
        const glm::vec3 at = At(*item);
        Hover(at, kAway);
        MoveTo(kAway, at);
        Release(at);
    }
    ExpectPlaced(placed, {&Cell(0, 0, 0)});
    ExpectInShop(offer);
}

TEST_F(FurnitureBoard, PickedUpAgainWhileItSlidesItIsRegisteredOnlyWhereItEnds) {
    FurnitureItem* chair = Item("Chair_B");
    const glm::vec3 cell = At(Cell(0, 0, 1));
    Hover(At(*chair), cell);
    engine::Input::QueuePointerUp(Screen(cell));
    Frames(2);  // the slide onto the cell has begun
    // The position is read again in mid-slide, because the press has to hit the chair where it is
    // at this moment.
    Hover(At(*chair), kAway);
    Release(kAway);
    ExpectInShop(chair);
    EXPECT_FALSE(Cell(0, 0, 1).currentItem);
    EXPECT_EQ(Count(scene.rooms[0]->itemInsideSlot, chair), 0);
}

TEST_F(FurnitureBoard, TwoMergesLandingOnOnePartnerNeverRaiseItPastTheBound) {
    // Both lamps are released over the level-3 lamp in one frame: the first to land makes it
    // level 4 of 4, and the second no longer fits.
    FurnitureItem* target = Item("Lamp_A");
    for (const char* name : {"Lamp_B", "Lamp_C"}) {
        FurnitureItem* lamp = Item(name);
        // The lamps are lifted and placed directly, since one pointer cannot carry two items. No
        // frame runs between the two drops below, so neither sees the other's result.
        lamp->SlotOutItem();
        lamp->transform().SetPosition(At(*target));
    }
    Frames(5);
    Item("Lamp_B")->DropInSlot_Item();
    Item("Lamp_C")->DropInSlot_Item();
    Run(0.5f);
    Refresh();
    // The first lamp gives 0 + 2 + 1 = 3. The second would give 0 + 3 + 1 = 4, which is not below
    // 4.
    EXPECT_EQ(target->itemMergeLevel, 3);
    EXPECT_EQ(ShownLevel(target), 3);
    // Either lamp may land first, so the test asks only that exactly one is left and looks for
    // that one in the shop.
    ASSERT_NE(Exists("Lamp_B"), Exists("Lamp_C"));
    ExpectInShop(Item(Exists("Lamp_B") ? "Lamp_B" : "Lamp_C"));
}

TEST_F(FurnitureBoard, AnItemAskingForNoCellsGoesBackToTheShopWhenDroppedOffTheRooms) {
    FurnitureItem* chair = Item("Chair_B");
    // With a need of zero, finding no cells already satisfies it, so a drop off the rooms could
    // pass for a valid placement.
    chair->slotCount = 0;
    Drag(chair, kAway);
    ExpectInShop(chair);
    EXPECT_EQ(scene.board->allFurnitureItemSlot.size(), 4u);
}

TEST_F(FurnitureBoard, NothingIsDraggedWhileABattleRuns) {
    Globals::gameActive2 = true;
    FurnitureItem* chair = Item("Chair_B");
    Drag(chair, At(Cell(0, 0, 1)));
    EXPECT_FALSE(FurnitureItem::selectedObject);
    ExpectInShop(chair);
    // The same gesture is repeated with the flag cleared, which shows that the battle, not a
    // missed press, stopped the first one.
    Globals::gameActive2 = false;
    Drag(chair, At(Cell(0, 0, 1)));
    ExpectPlaced(chair, {&Cell(0, 0, 1)});
}

TEST_F(FurnitureBoard, AShopRollDestroysTheFurnitureOffersAndLeavesThePlacedItems) {
    scene.shop->ReRoll(false);
    Run(0.5f);
    // Exists rebuilds the list from the handles each time, so the destroyed offers are never read.
    for (const char* name : {"Chair_B", "Lamp_B", "Lamp_C", "Sofa_B"}) EXPECT_FALSE(Exists(name)) << name;
    EXPECT_TRUE(scene.shop->currentFurnitureItemList.empty());
    for (const auto& cell : scene.shop->itemSubSlotList) EXPECT_FALSE(cell->currentFurnitureItem);
    for (const char* name : {"Chair_A", "Lamp_A", "Sofa_A", "Chair_C"}) EXPECT_TRUE(Exists(name)) << name;
    EXPECT_EQ(scene.board->allFurnitureItemSlot.size(), 4u);
}

/*
 * Tests the board as a whole: what unlocks the battle button, which cells the tutorial lets an
 * item into, and how the board slides and changes its items' look around a battle. The button
 * follows the items in the cells, so a pickup can lock it again. The tutorial step is kept in the
 * "itemdroptutorial" setting, which a drop may raise. AllItemStarter slides the board up before
 * the placed items start, and DownPanel brings it back only when Globals::gameActive2 is off.
 */
#include <gtest/gtest.h>

#include "board/MergeTutorialManager.h"
#include "engine/physics2d/Collider2D.h"
#include "tests/board/BoardTestWorld.h"
#include "upgrades/UpgradeManager.h"

using boardtest::BoardTestWorld;

namespace {

// Replaces the item's battle start with a counter, so the test can tell both when it is called and
// whether it is called twice.
class CountingItem : public Items {
public:
    int starts = 0;
    void ItemRunStart() override { ++starts; }
};

}  // namespace

TEST_F(BoardTestWorld, TheBattleButtonWaitsForASoldierItemOnASpawnerCell) {
    // The manager and its roll button are in place before the board is built, so they are there
    // for every change of the gate.
    auto* upgrades = world->CreateObject("Upgrades")->AddComponent<UpgradeManager>();
    auto* roll = world->CreateObject("RollButton")->AddComponent<engine::Button>();
    upgrades->reRollButton = roll;
    Globals::moneyAmount = 1000;
    Build();
    Items* soldier = Offer(0);
    Items* booster = Offer(1);
    EXPECT_FALSE(battle->interactable);
    DragItem(booster, At(Cell(0, 0)));
    EXPECT_FALSE(battle->interactable);  // placed, but not a soldier
    DragItem(soldier, At(Cell(2, 2)));
    EXPECT_FALSE(battle->interactable);  // a claw cell is no spawner cell
    EXPECT_FALSE(roll->interactable);
    DragItem(soldier, At(Cell(1, 2)));
    EXPECT_TRUE(battle->interactable);
    EXPECT_TRUE(board()._soldierActive);
    EXPECT_TRUE(roll->interactable);  // the ROLL button heard the gate too

    engine::Input::QueuePointerDown(Screen(soldier->transform().position()));
    Frames(1);
    // The button must lock as soon as the item is lifted, before any release. Nothing takes the
    // item at this point, so letting go sends it home and unlocks the button again.
    engine::Input::QueuePointerMove(Screen({0.0f, 2.0f, 0.0f}));
    Frames(2);
    EXPECT_FALSE(battle->interactable);  // picked up
    EXPECT_FALSE(roll->interactable);
    engine::Input::QueuePointerUp(Screen({0.0f, 2.0f, 0.0f}));
    Run(0.5f);
    EXPECT_TRUE(battle->interactable);  // back in its cell
}

TEST_F(BoardTestWorld, DuringTheTutorialsDropStepsOnlyItsCellTakesTheItem) {
    Build(0);
    engine::Settings::SetInt("itemdroptutorial", 1);  // what the Start button does
    Items* soldier = Offer(1);  // the tutorial's starter stands in cell 1
    ASSERT_TRUE(soldier);
    engine::Transform* first = panel.tutorial->first_Slot_TR.Get();
    // The refused drop leaves the tutorial on the same step, which is why the colliders can be
    // checked right after it.
    DragItem(soldier, At(Cell(0, 0)));
    EXPECT_FALSE(Cell(0, 0).occupant());
    // Cells are closed by switching their colliders off: in this row, the tutorial's cell is the
    // one that stays on.
    for (int column = 0; column < scenes::kBoardColumns; ++column)
        EXPECT_EQ(Cell(0, column).GetComponent<engine::Collider2D>()->enabled(),
                  &Cell(0, column).transform() == first);
    DragItem(soldier, first->position());
    EXPECT_EQ(engine::Settings::GetInt("itemdroptutorial"), 2);

    // Step 2: the next drag opens every spawner cell again.
    DragItem(soldier, At(Cell(0, 0)));
    EXPECT_EQ(Cell(0, 0).occupant(), soldier);
    EXPECT_TRUE(Cell(0, 4).GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(BoardTestWorld, OneDropAdvancesTheTutorialByAtMostOneStep) {
    // Steps 1, 3 and 6 are waiting for a drop and move on by one. Steps 2 and 7 are not, so the
    // same drop leaves them unchanged.
    const struct {
        int before, after;
    } steps[] = {{1, 2}, {3, 4}, {6, 7}, {2, 2}, {7, 7}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.before);
        // Each row starts from a new world, and the setting is written after Build so that the
        // row's own step is in force for the drop.
        world = std::make_unique<engine::World>();
        Build(7);
        engine::Settings::SetInt("itemdroptutorial", step.before);
        // The drop handler is called directly, so exactly one drop happens and no pointer event
        // can add to it.
        Offer(0)->DropInSlot_Item();
        EXPECT_EQ(engine::Settings::GetInt("itemdroptutorial"), step.after);
    }
}

TEST_F(BoardTestWorld, BattleStartSlidesTheBoardUpOnceAndALateSlideDownWaitsForTheBattleToEnd) {
    Build();
    auto* item = world->CreateObject("Placed")->AddComponent<CountingItem>();
    // The item goes straight into the board's list, which is enough for the starter to find it
    // without a drag.
    board().allItemSlot.push_back(item);
    Globals::gameActive2 = true;
    board().AllItemStarter();
    Frames(1);
    board().AllItemStarter();  // pressed twice: one slide, one start
    // Items start when the slide is done, not when the button is pressed: no start after 0.45 s,
    // one after 0.65 s. The further second below would reveal a late start from the second press.
    Run(0.45f);
    EXPECT_EQ(item->starts, 0);
    Run(0.2f);
    EXPECT_EQ(item->starts, 1);
    EXPECT_FLOAT_EQ(board().transform().localPosition().y, board().upPos);
    Run(1.0f);
    EXPECT_EQ(item->starts, 1);

    board().DownPanel();  // the last wave's soldiers cleared late, the next battle running
    Run(1.0f);
    EXPECT_FLOAT_EQ(board().transform().localPosition().y, board().upPos);
    Globals::gameActive2 = false;
    // The earlier call had no effect during the battle, so the panel is asked again now that the
    // flag is off.
    board().DownPanel();
    Run(0.6f);
    EXPECT_FLOAT_EQ(board().transform().localPosition().y, board().downPos);
}

TEST_F(BoardTestWorld, BattleStopGivesThePlacedItemsTheirBoardLookAndBattleStartTheirBattleLook) {
    Build();
    Items* soldier = Offer(0);
    DragItem(soldier, At(Cell(0, 1)));
    soldier->lvlTextOpenedActive = false;
    auto* circle = soldier->GetComponent<engine::CircleCollider2D>();
    board().AllItemStarter();
    Run(0.6f);
    // In battle the item's circle shrinks from 0.3 to 0.15 and its first canvas is hidden.
    EXPECT_FLOAT_EQ(circle->radius(), 0.15f);
    EXPECT_FALSE(soldier->canvasListGO.front()->activeSelf());
    board().AllItemStop();
    // No frame runs between the stop and these checks, so the board look has to return at once.
    EXPECT_FLOAT_EQ(circle->radius(), 0.3f);
    EXPECT_TRUE(soldier->canvasListGO.front()->activeSelf());
}

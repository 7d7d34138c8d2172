/*
 * Follows the arena from its start through the shop and back to battle, with time stepped in small
 * pieces to pin down when things appear. Two saved settings steer it: "firstitemcreate" chooses
 * between the tutorial start and the normal one, and "mergetutorial" holds the progress of the
 * merge lesson, so a test sets what it needs before it makes the arena. Globals::gameActive2 is
 * false while the tutorial or the shop pauses play. The last tests cover the card that raises a
 * random block by one level.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "tests/arena/ArenaTestWorld.h"
#include "upgrades/UpgradeManager.h"

using arenatest::ArenaTestWorld;
using arenatest::kBlock;

namespace {

// Collects the balls that are active in the hierarchy, in the order of the world's object list;
// inactive ones are left out, so the size is the number of balls on show. The pointers are
// borrowed from the world and hold only while those objects live.
std::vector<Ball*> Balls(engine::World& world) {
    std::vector<Ball*> balls;
    for (engine::GameObject* object : world.Objects())
        if (Ball* ball = object->GetComponent<Ball>(); ball && object->activeInHierarchy()) balls.push_back(ball);
    return balls;
}

}  // namespace

TEST_F(ArenaTestWorld, TheFirstStartMakesTheTutorialPiecesAndHoldsTheBallsUntilABlockIsMoved) {
    MakeArena(3);
    Frames(1);
    // The setting is already written in the first frame, so the tutorial start happens once per
    // player even if the game is closed before the lesson ends.
    EXPECT_EQ(engine::Settings::GetInt("firstitemcreate", 0), 1);
    ASSERT_EQ(Balls(*world).size(), 1u) << "the tutorial ball comes at once";
    Ball* ball = Balls(*world).front();
    EXPECT_TRUE(ball->itemActive);
    EXPECT_EQ(At(ball), glm::vec3(0.0f, -2.0f, 0.0f));
    EXPECT_TRUE(arena->itemGunList.empty());
    EXPECT_FALSE(Globals::gameActive2) << "the arena is paused for the tutorial";

    Run(0.1f);
    ASSERT_EQ(arena->itemGunList.size(), 2u) << "the two tutorial blocks, 0.1 s later";
    ItemGun* second = arena->itemGunList[1].Get();
    EXPECT_EQ(At(second), glm::vec3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(second->itemMergeLevel, 0);
    EXPECT_TRUE(second->GetComponent<SelectableItem>()->itemActive);

    // The checks bracket the hand's appearance: 0.1 + 0.85 = 0.95 s after the first frame it is
    // still hidden, and at 1.15 s it is shown.
    Run(0.85f);
    EXPECT_FALSE(arena->tutorialHandTR->gameObject().activeSelf());
    Run(0.2f);
    EXPECT_TRUE(arena->moveTutorialActive);
    EXPECT_TRUE(arena->tutorialHandTR->gameObject().activeSelf());
    EXPECT_TRUE(arena->tutorialTextGO->activeSelf());
    const glm::vec3 handBefore = arena->tutorialHandTR->position();
    Run(0.2f);
    EXPECT_NE(arena->tutorialHandTR->position(), handBefore) << "the hand goes back and forth";
    EXPECT_EQ(At(ball), glm::vec3(0.0f, -2.0f, 0.0f)) << "the ball stands still meanwhile";

    // Moving a block is what ends the lesson: the drag hides the hand and the text and sets
    // gameActive2 again, and only then does the ball leave its place.
    Drag(At(second), {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(arena->moveTutorialActive);
    EXPECT_FALSE(arena->tutorialHandTR->gameObject().activeSelf());
    EXPECT_FALSE(arena->tutorialTextGO->activeSelf());
    EXPECT_TRUE(Globals::gameActive2);
    Run(0.2f);
    EXPECT_NE(At(ball), glm::vec3(0.0f, -2.0f, 0.0f)) << "and then it rolls";
}

TEST_F(ArenaTestWorld, ALaterStartMakesABallAtOnceAndALevelZeroBlockAtEveryStartPoint) {
    // Must come before MakeArena, as the arena's first frame picks the kind of start from it.
    engine::Settings::SetInt("firstitemcreate", 1);
    MakeArena(3);
    Frames(1);
    ASSERT_EQ(Balls(*world).size(), 1u);
    EXPECT_EQ(At(Balls(*world).front()), glm::vec3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(arena->itemGunList.empty());
    EXPECT_TRUE(Globals::gameActive2) << "no tutorial";

    Run(0.1f);
    ASSERT_EQ(arena->itemGunList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const ItemGun* block = arena->itemGunList[size_t(i)].Get();
        // The start points lie 1.5 apart: x is -1.5, 0 and 1.5 for i = 0, 1 and 2.
        EXPECT_EQ(At(block), glm::vec3(-1.5f + 1.5f * float(i), 1.5f, 0.0f));
        EXPECT_EQ(block->itemMergeLevel, 0);
        EXPECT_TRUE(block->itemActive);
    }
    // Weights 1 and 1: point 1 draws r from [1, 2) (the second kind), point 2 has r = 2, which
    // no running sum exceeds (the first kind).
    EXPECT_EQ(arena->itemGunList[1]->itemId, 1);
    EXPECT_EQ(arena->itemGunList[2]->itemId, 0);
}

TEST_F(ArenaTestWorld, OpeningTheShopPausesAtOnceAndShowsThreeOffersFromOneAndAHalfSecondsOn) {
    engine::Settings::SetInt("firstitemcreate", 1);
    // With 2 the merge tutorial counts as done and cannot start during this roll.
    engine::Settings::SetInt("mergetutorial", 2);
    engine::GameObject* panel = MakeShopPanel();
    MakeArena(0);
    Frames(1);
    arena->OpenItemSelectPanel();
    EXPECT_FALSE(Globals::gameActive2);
    // The offers come 0.1 s apart: none at 1.45 s, one at 1.55 s, two at 1.65 s and three at 1.75
    // s. Each check lies midway between two of them, which leaves room for frame rounding.
    Run(1.45f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Offers().empty());
    Run(0.1f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Offers().size(), 1u);
    Run(0.1f);
    EXPECT_EQ(Offers().size(), 2u);
    Run(0.1f);
    ASSERT_EQ(Offers().size(), 3u);
    int balls = 0;
    for (size_t i = 0; i < 3; ++i) {
        const SelectableItem* offer = Offers()[i];
        EXPECT_EQ(At(offer), At(arena->collectableCreatePosList[i].Get()));
        EXPECT_FALSE(offer->itemActive);
        if (offer->GetComponent<Ball>()) ++balls;
    }
    EXPECT_EQ(balls, 1) << "two blocks and a ball";

    // A new roll replaces the offers on display.
    const engine::Handle<SelectableItem> old(Offers().front());
    arena->CreateCollectables_Roll();
    Frames(1);
    EXPECT_FALSE(old);
}

TEST_F(ArenaTestWorld, TheMergeTutorialRunsFromARollMatchingAPlacedBlockUntilItsOfferIsBought) {
    // An offer bought by a plain drop stays in the arena: the tutorial must still end then,
    // or its hand would run for good and every later purchase would stay free.
    engine::Settings::SetInt("firstitemcreate", 1);
    MakeShopPanel();
    MakeArena(1, false);
    arena->itemPoolSetting.itemPoolList = {kBlock};  // every block offer matches the placed block
    Run(0.2f);
    ASSERT_EQ(arena->itemGunList.size(), 1u);
    Globals::moneyAmount = 100;
    arena->OpenItemSelectPanel();
    Run(2.3f);
    ASSERT_EQ(Offers().size(), 2u);
    EXPECT_EQ(engine::Settings::GetInt("mergetutorial", 0), 1);
    EXPECT_TRUE(arena->mergeTutorialActive);
    EXPECT_TRUE(arena->mergeTutorialTextGO->activeSelf());
    EXPECT_TRUE(arena->tutorialHandTR->gameObject().activeSelf());

    SelectableItem* offer = Offers().front();
    // This point is well away from the placed block, which makes it a plain purchase and not a
    // merge, the case in which the tutorial could be left running.
    Drag(At(offer), {1.0f, -1.0f, 0.0f});
    ASSERT_TRUE(offer->itemActive) << "bought (for nothing while the tutorial runs)";
    EXPECT_EQ(Globals::moneyAmount, 100);
    // The tutorial's end is looked for two frames after the drop, not at once. The saved setting
    // then goes from 1 (running) to 2 (done), the value from which purchases are charged.
    Frames(2);
    EXPECT_FALSE(arena->mergeTutorialActive);
    EXPECT_FALSE(arena->tutorialHandTR->gameObject().activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("mergetutorial", 0), 2);
}

TEST_F(ArenaTestWorld, TheItemLevelUpCardRaisesOnlyABlockBelowTheTopLevel) {
    engine::Settings::SetInt("firstitemcreate", 1);
    MakeArena(0, false);
    Frames(1);
    ItemGun* top = PlaceBlock({-1.0f, 0.0f, 0.0f}, 1);
    ItemGun* otherTop = PlaceBlock({1.0f, 0.0f, 0.0f}, 1);
    // Both listed blocks are at level 1, the top one, so the call finds nothing to raise and must
    // leave them as they are.
    arena->itemGunList = {top, otherTop};
    arena->RandomItemLevelUp();
    EXPECT_EQ(top->itemMergeLevel, 1);
    EXPECT_EQ(otherTop->itemMergeLevel, 1);

    ItemGun* low = PlaceBlock({0.0f, 1.0f, 0.0f}, 0);
    arena->itemGunList.emplace_back(low);
    // Now just one block can be raised, so the random choice has a single possible result and the
    // test does not depend on the draw: low goes from 0 to 1 while top stays at 1.
    arena->RandomItemLevelUp();
    EXPECT_EQ(low->itemMergeLevel, 1);
    EXPECT_TRUE(low->itemSpriteList[1]->activeSelf());
    EXPECT_EQ(top->itemMergeLevel, 1);
}

TEST_F(ArenaTestWorld, TheBattleButtonRemovesUnboughtOffersAndRestartsTheArena) {
    engine::Settings::SetInt("firstitemcreate", 1);
    engine::Settings::SetInt("mergetutorial", 2);
    engine::GameObject* panel = MakeShopPanel();
    MakeArena(1, false);
    Run(0.2f);
    Globals::moneyAmount = 1000;
    arena->OpenItemSelectPanel();
    Run(2.3f);
    ASSERT_EQ(Offers().size(), 2u);
    EXPECT_TRUE(arena->itemGunList.front()->canvasListGO.front()->activeSelf()) << "level texts while shopping";
    SelectableItem* bought = Offers().front();
    // Battle removes this offer, so it is held by a handle, while the bought one stays and can be
    // read through its plain pointer. The size check above must come first, since front and back
    // need a list that is not empty.
    const engine::Handle<SelectableItem> unbought(Offers().back());
    Drag(At(bought), {1.0f, -1.0f, 0.0f});
    ASSERT_TRUE(bought->itemActive);

    arena->BattleButtonClick();
    Frames(1);
    EXPECT_FALSE(unbought);
    EXPECT_TRUE(arena->currentSelectableItemList.empty());
    EXPECT_TRUE(bought->gameObject().activeSelf()) << "what was bought stays";
    EXPECT_TRUE(Globals::gameActive2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(arena->itemGunList.front()->canvasListGO.front()->activeSelf());
}

TEST_F(ArenaTestWorld, PickingTheItemLevelUpCardRaisesAnArenaBlock) {
    engine::Settings::SetInt("firstitemcreate", 1);
    MakeArena(0, false);
    auto* upgrades = world->CreateObject("Upgrades")->AddComponent<UpgradeManager>();
    Frames(1);
    ItemGun* block = PlaceBlock({0.0f, 1.0f, 0.0f}, 0);
    // The card chooses from the arena's list, so the block has to be entered by hand: PlaceBlock
    // alone is not relied on for that.
    arena->itemGunList = {block};
    upgrades->ItemLevelUpUpgrade(nullptr);
    EXPECT_EQ(block->itemMergeLevel, 1);

    // Without an arena in the scene the card's level-up is skipped.
    world->Destroy(&arena->gameObject());
    Frames(1);
    upgrades->ItemLevelUpUpgrade(nullptr);
    EXPECT_EQ(block->itemMergeLevel, 1);
}

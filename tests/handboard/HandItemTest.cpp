// Hand items: the flight to a free hand cell, the drag, the additive merge, the level guns, the
// crack stages and the burst into pieces.

#include <gtest/gtest.h>

#include "content/units/EnemyTemplates.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/Banknote.h"
#include "flow/EnergyPoint.h"
#include "flow/MoneyManager.h"
#include "engine/ui/Canvas.h"
#include "handboard/BrokenPart.h"
#include "handboard/ItemBrokenList.h"
#include "tests/handboard/HandBoardTestWorld.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/SingleShotGun.h"

namespace {

using handtest::HandBoardTestWorld;

// Each merge level has its own entry with its own canvas, so the order is read from the level the
// item has now.
int CanvasOrder(const Item& item) {
    return item.itemScaleAnimList[size_t(item.itemMergeLevel)]->GetComponent<engine::Canvas>()->sortingOrder;
}

// An empty list counts as not shown, so an item without crack images cannot pass as cracked. Only
// each object's own flag is read, so a hidden parent does not matter.
bool AllShown(const std::vector<engine::Handle<engine::GameObject>>& list) {
    for (const auto& entry : list)
        if (!entry->activeSelf()) return false;
    return !list.empty();
}
// True for an empty list, unlike AllShown; the two are not opposites, since a partly shown list
// fails both.
bool NoneShown(const std::vector<engine::Handle<engine::GameObject>>& list) {
    for (const auto& entry : list)
        if (entry->activeSelf()) return false;
    return true;
}

}  // namespace

// Made waits half a second for the flight, so each item has settled before the next one looks for
// a cell. The hands therefore fill in the order 3, 2, 1, 0.
TEST_F(HandBoardTestWorld, ANewItemSettlesInTheFreeHandCellNearestTheCreatorTheLaterOfEqualOnes) {
    // Hands 2 and 3 lie at equal distances from the creation point, nearer than hands 0 and 1.
    Item* first = Made();
    // Made returns null when the creator adds nothing to its list.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Occupant(3), first);
    EXPECT_EQ(first->targetSlot.Get(), &Cell(3));
    EXPECT_NEAR(glm::distance(At(*first), At(Cell(3))), 0.0f, 1e-4f);
    EXPECT_EQ(first->itemCurrentHealth, 100.0f);
    // Settled items are counted as placed, in their hand and by the registry.
    ASSERT_EQ(registry().allItemSlot.size(), 1u);
    // The hand and the registry keep separate lists, and settling has to enter the item in both.
    EXPECT_EQ(Cell(3).slotPanel->itemInsideSlot.size(), 1u);
    Item* second = Made();
    EXPECT_EQ(Occupant(2), second);
    Item* third = Made();
    EXPECT_EQ(Occupant(1), third);
    EXPECT_FALSE(registry().allSlotIsFull);
    Item* last = Made();
    EXPECT_EQ(last, Occupant(0));
    EXPECT_TRUE(registry().allSlotIsFull);
    // With every hand taken, a new item stays at the creation point.
    Item* extra = Made();
    ASSERT_NE(extra, nullptr);
    EXPECT_NEAR(glm::distance(At(*extra), creator().itemCreatePos->position()), 0.0f, 1e-4f);
    // The fifth item exists but is not counted as placed.
    EXPECT_EQ(registry().allItemSlot.size(), 4u);
}

TEST_F(HandBoardTestWorld, ItemsMadeInOneFrameEachTakeTheirOwnCell) {
    Globals::startBallCount = 3;
    // The fixture's own pool is emptied, so the kind has to come from itemPoolSetting.
    creator().itemPoolList.clear();
    creator().itemPoolSetting.itemPoolList = {Kind(0)};
    // A startBallCount of 3 ends with four items here, one for each hand.
    creator().FirstBallCreator();
    Run(0.8f);
    std::vector<Item*> occupants;
    for (int hand = 0; hand < scenes::kHandCount; ++hand) {
        ASSERT_NE(Occupant(hand), nullptr) << hand;
        // Items made in the same frame would each see hand 3 as the nearest free one, so a cell
        // must be taken when a flight starts, not when it lands.
        for (Item* other : occupants) EXPECT_NE(other, Occupant(hand));
        occupants.push_back(Occupant(hand));
        EXPECT_NEAR(glm::distance(At(*Occupant(hand)), At(Cell(hand))), 0.0f, 1e-4f) << hand;
    }
    EXPECT_TRUE(registry().allSlotIsFull);
}

TEST_F(HandBoardTestWorld, ATapLeavesASettledItemInItsCellsAndADragMovesItToTheCellItIsDroppedOn) {
    Item* item = Made();
    const glm::vec3 at = At(*item);
    // Press and release at one point with no movement frames, which makes this drag a tap.
    Drag(at, at, 0);
    EXPECT_EQ(Occupant(3), item);
    EXPECT_EQ(CanvasOrder(*item), 510);
    EXPECT_EQ(registry().allItemSlot.size(), 1u);

    Drag(at, At(Cell(0)));
    EXPECT_EQ(Occupant(0), item);
    EXPECT_EQ(Occupant(3), nullptr);
    EXPECT_NEAR(glm::distance(At(*item), At(Cell(0))), 0.0f, 1e-4f);
    // Items lower on the screen are drawn in front. The cast cuts toward zero, so a cell at y =
    // -1.5 would give 510 + 1 = 511, and heights between -1 and 1 give 510.
    EXPECT_EQ(CanvasOrder(*item), 510 - int(At(Cell(0)).y));
    // Still one entry: the move must take the item out of its old place before entering it in the
    // new one.
    EXPECT_EQ(registry().allItemSlot.size(), 1u);
    EXPECT_EQ(Cell(0).slotPanel->itemInsideSlot.size(), 1u);
    EXPECT_TRUE(Cell(3).slotPanel->itemInsideSlot.empty());
    // Hands 0 and 2 hold the item with the first hand image.
    EXPECT_TRUE(item->handList[0]->activeSelf());
    EXPECT_FALSE(item->handList[1]->activeSelf());
    // The selection is shared by all items, so it has to be empty again once the drag ends.
    EXPECT_EQ(Item::selectedObject.Get(), nullptr);
}

// Press and release lie at the same point, as in a tap, so their distance cannot tell the two
// apart. The item has already left its cell on the way, and the release must find it a place
// again.
TEST_F(HandBoardTestWorld, ADragThatComesBackToItsPressPointDropsTheItemAgainInsteadOfLeavingItLoose) {
    Item* item = Made();
    const glm::vec3 at = At(*item);
    engine::Input::QueuePointerDown(Screen(at));
    Frames(1);
    engine::Input::QueuePointerMove(Screen(at + glm::vec3(1.0f, 0.5f, 0.0f)));
    Frames(10);
    EXPECT_EQ(Occupant(3), nullptr) << "picked up";
    engine::Input::QueuePointerMove(Screen(at));
    Frames(10);
    engine::Input::QueuePointerUp(Screen(at));
    Run(0.6f);
    EXPECT_EQ(Occupant(3), item);
    EXPECT_EQ(registry().allItemSlot.size(), 1u);
}

// The survivor has level 1 and the mover level 0, so the merge gives 1 + 0 + 1 = 2.
TEST_F(HandBoardTestWorld, TwoItemsOfOneKindMergeIntoTheSurvivorWhoseLevelGrowsByTheMoversLevelPlusOne) {
    engine::Settings::SetInt("mergetutorial", 1);
    Item* survivor = Made(1);
    Item* mover = Made(0);
    // Hurt before the merge, so the full health checked afterwards has to come from the merge
    // itself.
    survivor->GetDamage(60);
    // The handle turns false once the mover is destroyed, which the raw pointer could not show.
    const engine::Handle<Item> moved(mover);
    Drag(At(*mover), At(*survivor), 20, 0.25f);
    EXPECT_FALSE(moved);
    EXPECT_EQ(survivor->itemMergeLevel, 2);
    EXPECT_EQ(survivor->itemCurrentHealth, survivor->totalHealth);
    EXPECT_TRUE(NoneShown(survivor->break_2_List));
    EXPECT_TRUE(survivor->itemSpriteList[2]->activeSelf());
    EXPECT_FALSE(survivor->itemSpriteList[1]->activeSelf());
    // The particle index is one below the level reached: the smallest merge, 0 + 0 + 1, gives
    // level 1, so level 0 needs none.
    EXPECT_TRUE(survivor->mergeParticleList[1]->activeSelf());
    EXPECT_EQ(survivor->itemGun.Get(), survivor->itemGunList[2].Get()) << "the level reached brings its gun";
    EXPECT_EQ(Occupant(3), survivor);
    EXPECT_EQ(Occupant(2), nullptr);
    EXPECT_EQ(registry().allItemSlot.size(), 1u);
    // The merge moves the stored tutorial step from 1 to 2.
    EXPECT_EQ(engine::Settings::GetInt("mergetutorial"), 2);
}

TEST_F(HandBoardTestWorld, EachLevelHoldsAStrongerGunWhoseShotLeavesTheItemHitsTheTargetAndTurnsTheItemsIcons) {
    // A registry with one standing enemy and a spawn service; the board has no base, so the
    // guns range from where they are.
    AllowMissingWiring();
    AllowError("has no range origin");
    auto* spawner = world->CreateObject("SpawnService")->AddComponent<BulletSpawnManager>();
    content::UseEffectTemplates(*spawner);
    auto* enemies = world->CreateObject("Registry")->AddComponent<PlayerManager>();
    for (const content::HandItemKind& kind : content::HandItemKinds()) {
        SCOPED_TRACE(kind.templateName);
        // A pool of one kind makes the next item's kind certain.
        creator().itemPoolList = {kind.templateName};
        Item* item = Made(1);
        ASSERT_EQ(item->itemGunList.size(), size_t(item->itemMaxLevel));
        for (size_t level = 0; level < item->itemGunList.size(); ++level) {
            ASSERT_TRUE(item->itemGunList[level]);
            // Each gun must point back to the item that carries it, including guns of levels not
            // reached yet.
            EXPECT_EQ(item->itemGunList[level]->currentItem.Get(), item);
            if (level > 0) {
                EXPECT_GT(item->itemGunList[level]->prjectileDamage, item->itemGunList[level - 1]->prjectileDamage);
            }
        }
        auto* gun = dynamic_cast<SingleShotGun*>(item->itemGun.Get());
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun, item->itemGunList[1].Get());

        // Up and to the left: 45 degrees from the item's up toward -x.
        Enemy* enemy = world->Instantiate(EnemyTemplateName(EnemyType::Duck_Standard), At(*item) + glm::vec3(-1.5f, 1.5f, 0.0f))
                           ->GetComponent<Enemy>();
        enemy->byBoss = true;  // stands where it is
        auto* health = enemy->GetComponent<AIHealthController>();
        // A thousand health outlasts the shot, so the damage can be read from what is left.
        health->maxHealth = health->currentHealth = 1000.0f;
        enemies->AddEnemyList(enemy);
        Frames(1);
        const float shot = gun->ShotDamage();
        gun->ManuelAttack();
        // The shot needs time to fly. The exact comparison below also fails if a second shot lands
        // within this second.
        Run(1.0f);
        EXPECT_FLOAT_EQ(health->currentHealth, 1000.0f - shot);
        const glm::quat turned = item->itemIconImages[1]->localRotation();
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1. The offset (-1.5, 1.5) lies 45 degrees counterclockwise from up.
        EXPECT_NEAR(std::abs(glm::dot(turned, engine::EulerToQuat({0.0f, 0.0f, 45.0f}))), 1.0f, 1e-3f);
        // Enemy and item are both cleared away, so the next kind starts with empty hands and a
        // single target.
        enemies->enemyList.clear();
        world->Destroy(&enemy->gameObject());
        creator().ReRoll();
        Frames(1);
    }
}

// In the first case 0 + 0 + 1 is well below the limit of 6, so only the kind prevents the merge.
// In the second the kinds match and the sum of 3 is over the limit of 2.
TEST_F(HandBoardTestWorld, ItemsThatCannotMergeSwapTheMoverInAndTheOccupantToAnotherFreeHand) {
    const struct {
        const char* what;
        int kind, moverLevel, occupantLevel, maxLevel;
    } cases[] = {
        {"other kind", 1, 0, 0, 6},
        {"levels 1 + 1 + 1 not below 2", 0, 1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the hands so that the occupant lands in hand 3 and the mover in hand 2 in each
        // case.
        creator().ReRoll();
        Frames(1);
        Item* occupant = Made(c.occupantLevel);
        // The pool changes between the two items, so only the mover can be of the other kind.
        creator().itemPoolList = {Kind(c.kind)};
        Item* mover = Made(c.moverLevel);
        creator().itemPoolList = {Kind(0)};
        // Both items get the same limit, so it does not matter whose limit the merge check reads.
        occupant->itemMaxLevel = mover->itemMaxLevel = c.maxLevel;
        ASSERT_EQ(Occupant(3), occupant);
        Drag(At(*mover), At(Cell(3)));
        EXPECT_EQ(Occupant(3), mover);
        EXPECT_EQ(mover->itemMergeLevel, c.moverLevel);
        EXPECT_EQ(occupant->itemMergeLevel, c.occupantLevel);
        // The occupant flew to the free hand nearest the creator: hand 2, which the mover left.
        EXPECT_EQ(Occupant(2), occupant);
        EXPECT_NEAR(glm::distance(At(*occupant), At(Cell(2))), 0.0f, 1e-4f);
        EXPECT_EQ(registry().allItemSlot.size(), 2u);
    }
}

TEST_F(HandBoardTestWorld, CracksShowTheStageEachHitReachesAndStayUntilTheItemIsHealedAboveFourFifths) {
    Item* item = Made();
    // The steps build on each other: each starts from the health and the cracks the one before it
    // left.
    const struct {
        const char* step;
        int damage;
        float heal;
        bool first, second, third;
    } steps[] = {
        {"100 to 70", 30, 0.0f, true, false, false},
        {"70 to 15", 55, 0.0f, true, false, true},
        {"15 to 85", 0, 70.0f, false, false, false},
        {"85 to 35", 50, 0.0f, false, true, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (s.damage) item->GetDamage(s.damage);
        if (s.heal > 0.0f) item->HealthRegen(s.heal);
        EXPECT_EQ(AllShown(item->break_1_List), s.first);
        // A hit lights only the stage it lands in. Going from 70 to 15 skips the second stage but
        // keeps the first lit, and going from 85 to 35 lights the second without the first.
        EXPECT_EQ(AllShown(item->break_2_List), s.second);
        EXPECT_EQ(AllShown(item->break_3_List), s.third);
    }
    EXPECT_FLOAT_EQ(item->itemCurrentHealth, 35.0f);
    // 35 + 100 would be 135; the heal stops at the total of 100.
    item->HealthRegen(100.0f);
    EXPECT_FLOAT_EQ(item->itemCurrentHealth, 100.0f) << "capped";
}

TEST_F(HandBoardTestWorld, TheWeaponHealthCardRaisesTheCeilingThatHealsAndCracksMeasureFrom) {
    Item* item = Made();
    Globals::weaponMaxHealthUpgradeValue = 50.0f;
    item->TotalHealthInitialize();
    EXPECT_FLOAT_EQ(item->totalHealth, 150.0f);
    // The heal ends above the old ceiling of 100, so the cap must follow the new total.
    item->HealthRegen(50.0f);
    EXPECT_FLOAT_EQ(item->itemCurrentHealth, 150.0f);
    // Measured from the old total of 100, the same 90 would be 0.9 instead of 0.6.
    item->GetDamage(60);  // 90 of 150 is 0.6
    EXPECT_TRUE(AllShown(item->break_1_List));
    EXPECT_FALSE(AllShown(item->break_2_List));
}

TEST_F(HandBoardTestWorld, AnItemWhoseHealthIsGoneLeavesItsCellAndBurstsIntoPiecesThatFlyForASecond) {
    Item* item = Made();
    // A second item in hand 2 shows that the break removes only the broken one from the registry.
    Made();
    ItemBrokenList* pieces = item->itemBrokenList.Get();
    ASSERT_NE(pieces, nullptr);
    EXPECT_FALSE(pieces->gameObject().activeSelf());
    // The handles are copied now because the item, and its link to the pieces, will be gone when
    // they are checked.
    std::vector<engine::Handle<BrokenPart>> parts = pieces->brokenList;
    const glm::vec3 start = At(*parts[0]);
    const glm::vec3 offset = parts[0]->targetPos;
    const engine::Handle<Item> held(item);
    item->GetDamage(40);
    // 40 and 60 bring the health from 100 to exactly 0, which already counts as broken.
    item->GetDamage(60);
    Frames(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(Occupant(3), nullptr);
    EXPECT_EQ(registry().allItemSlot.size(), 1u);
    // The pieces must be free of the item by now; as its children they would have gone with it.
    EXPECT_TRUE(pieces->gameObject().activeInHierarchy());
    Run(0.5f);
    // Half way: half the offset across, at the top of the 2-unit arc.
    ASSERT_TRUE(parts[0]);
    EXPECT_NEAR(At(*parts[0]).x, start.x + offset.x * 0.5f, 0.1f);
    EXPECT_NEAR(At(*parts[0]).y, start.y + offset.y * 0.5f + 2.0f, 0.1f);
    // Together with the frame and the half second before, this passes the one second after which
    // the pieces remove themselves.
    Run(0.55f);
    for (const auto& part : parts) EXPECT_FALSE(part);
}

TEST_F(HandBoardTestWorld, RecyclingPaysEnergyByLevelAndBreaksTheItemHalfASecondLaterWhileSellingPaysMoneyAndKeepsIt) {
    AllowMissingWiring();  // the pickups fly to HUD counters this board has not got
    auto* spawner = world->CreateObject("SpawnService")->AddComponent<BulletSpawnManager>();
    content::UseEffectTemplates(*spawner);
    auto* money = world->CreateObject("Money")->AddComponent<MoneyManager>();
    content::UsePickupTemplates(*money);
    money->mainCamera = camera;
    money->energyUI_Target_TR = &world->CreateObject("EnergyCounter")->transform();
    money->moneyUI_Target_TR = &world->CreateObject("MoneyCounter")->transform();
    Frames(1);
    Item* sold = Made(1);
    // Selling pays 7 x (1 + 1) = 14 banknotes for a level 1 item and leaves it in hand 3, so the
    // next item settles in hand 2.
    sold->ConvertToMoney();
    Frames(1);
    EXPECT_EQ(world->FindObjectsOfType<Banknote>().size(), 14u) << "7 a level, levels 1 and 2";
    EXPECT_TRUE(engine::Handle<Item>(sold));

    Item* recycled = Made(1);
    const engine::Handle<Item> held(recycled);
    recycled->ItemRecycle();
    Frames(1);
    EXPECT_EQ(world->FindObjectsOfType<EnergyPoint>().size(), 4u) << "level 1 pays 1 x 2 + 2";
    // The energy is paid at once but the item stays for half a second: it is still there after
    // about 0.42 s and gone by about 0.57 s.
    Run(0.4f);
    EXPECT_TRUE(held);
    Run(0.15f);
    EXPECT_FALSE(held);
    EXPECT_EQ(Occupant(2), nullptr);
}

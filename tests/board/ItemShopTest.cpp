/*
 * Checks what the item shop offers, when it offers it and from which pool. Most tests build the
 * board, replace a pool, a stored setting or a shop field, trigger a roll and let game time run
 * before reading the shop cells. Settings and unlocks that shape the pools have to be in place
 * before Build, while pools changed afterwards affect the next roll. The two tests without a world
 * read the level tables directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/SpawnersData.h"
#include "content/LevelRecords.h"
#include "engine/core/LogCapture.h"
#include "flow/LevelManager.h"
#include "tests/board/BoardTestWorld.h"

using boardtest::BoardTestWorld;

namespace {

std::vector<std::string> Names(const std::vector<engine::Template>& pool) {
    std::vector<std::string> names;
    for (const auto& entry : pool) names.push_back(entry.name);
    return names;
}

// An empty cell gives an empty string, so the result also shows in which cell an offer stands.
std::vector<std::string> OfferNames(ItemsCreatorSubPanels& shop) {
    std::vector<std::string> names;
    for (const auto& cell : shop.itemSubSlotList)
        names.push_back(cell->currentItem ? cell->currentItem->gameObject().name() : "");
    return names;
}

}  // namespace

TEST_F(BoardTestWorld, TheFirstRunOffersOnlyTheTutorialSoldierFreeInCellOne) {
    Build(0);
    const ItemsPoolSettings pools = content::BoardItemPools();
    EXPECT_EQ(OfferNames(shop()), (std::vector<std::string>{"", pools.soldierList[1].name, ""}));
    EXPECT_EQ(ShopCell(1).costText->text, "FREE");
}

TEST_F(BoardTestWorld, LaterRunsStartWithAFreeSoldierAndAFreeBooster) {
    Build();
    ASSERT_TRUE(Offer(0) && Offer(1));
    EXPECT_TRUE(Offer(0)->isSoldierItem);
    EXPECT_TRUE(IsBoosterType(Offer(1)->itemType));
    EXPECT_TRUE(Offer(0)->isFree && Offer(1)->isFree);
    EXPECT_FALSE(Offer(2));
}

TEST_F(BoardTestWorld, TheScriptedRollsFollowTheTutorialStepsAndStep4LocksTheOffers) {
    Build();
    const ItemsPoolSettings pools = content::BoardItemPools();
    engine::Settings::SetInt("itemdroptutorial", 2);
    shop().ReRoll(false);
    // Offers do not appear within the ReRoll call itself, so time has to pass before the cells are
    // read.
    Run(1.5f);
    EXPECT_EQ(engine::Settings::GetInt("itemdroptutorial"), 3);
    EXPECT_EQ(OfferNames(shop()), (std::vector<std::string>{"", pools.itemSupporterList[0].name, ""}));
    EXPECT_FALSE(Offer(1)->isFree);

    engine::Settings::SetInt("itemdroptutorial", 4);
    shop().ReRoll(false);
    // Read before any time passes: the step and the click lock change within the call, ahead of
    // the offers.
    EXPECT_EQ(engine::Settings::GetInt("itemdroptutorial"), 5);
    EXPECT_FALSE(Globals::itemClickActive);
    Run(1.5f);
    EXPECT_TRUE(Offer(0));  // a normal roll

    // Starts from step 5, which the previous roll stored, so these rolls cannot be reordered.
    shop().ReRoll(false);
    Run(1.5f);
    EXPECT_EQ(engine::Settings::GetInt("itemdroptutorial"), 6);
    EXPECT_EQ(OfferNames(shop()), (std::vector<std::string>{pools.soldierList[1].name, pools.itemSupporterList[0].name,
                                                            pools.itemSupporterList[1].name}));
}

TEST_F(BoardTestWorld, AScriptedRollWhosePoolLacksItsEntrySkipsThatOffer) {
    Build();
    // Leaves only entry 0. The roll at step 5 also wants entry 1 for the third cell, so that cell
    // stays empty while the other two are filled.
    shop().supporterItemsPool.resize(1);
    engine::Settings::SetInt("itemdroptutorial", 5);
    engine::LogCapture capture;
    shop().ReRoll(false);
    Run(1.5f);
    EXPECT_TRUE(Offer(0) && Offer(1));
    EXPECT_FALSE(Offer(2));
    ASSERT_FALSE(capture.Texts(engine::LogLevel::Warning).empty());
    EXPECT_NE(capture.Texts(engine::LogLevel::Warning).front().find("supporterItemsPool has no entry 1"), std::string::npos);
}

TEST_F(BoardTestWorld, ARollNeverOffersTwoSoldiersOrTwoAbilityItemsNorAnAbilityItemWhileOneIsPlaced) {
    Build();
    shop().allItemsPool = content::BoardItemPools().itemPoolList;
    for (ItemTypes weapon : {ItemTypes::ArrowRain, ItemTypes::CrushingStone, ItemTypes::Snowflake})
        shop().allItemsPool.push_back(Kind(weapon));
    std::set<std::string> seen;
    for (int placed = 0; placed <= 1; ++placed) {
        shop().abilityItemBought = placed;
        for (int roll = 0; roll < 400; ++roll) {
            // A new roll starts with both flags cleared. They are left alone between its two
            // draws, because they are what keeps the second draw from repeating the first one's
            // kind.
            shop().soldierItemGenerated = shop().abilityItemGenerated = false;
            int soldiers = 0, abilities = 0;
            for (int offer = 0; offer < 2; ++offer) {
                const int k = shop().WeightedDrawExcluding();
                ASSERT_GE(k, 0);
                // The drawn index belongs to itemsTemp, the list left after exclusion, and not to
                // allItemsPool, where it could mean another item.
                const Items* item = shop().Prototype(shop().itemsTemp[size_t(k)]);
                soldiers += item->isSoldierItem;
                abilities += item->isAbilityItem;
                seen.insert(shop().itemsTemp[size_t(k)].name);
            }
            EXPECT_LE(soldiers, 1);
            // With an ability item placed none may come up; otherwise one of the two draws may be
            // one.
            EXPECT_LE(abilities, placed ? 0 : 1);
        }
    }
    EXPECT_TRUE(seen.count(Kind(ItemTypes::Snowflake)));  // every entry can come up
    EXPECT_TRUE(seen.count(Soldier(SpawnerType::SoldierIceWizard)));
}

TEST_F(BoardTestWorld, DrawsFollowTheWeightsAndOfferNothingFromAnEmptyOrWeightlessPool) {
    Build();
    shop().allItemsPool = {Soldier(), Kind(ItemTypes::HealthBooster)};  // weights 3 and 2
    int first = 0;
    // Counts draws of entry 0. Its share is 3 / (3 + 2) = 0.6, and over 5000 draws the standard
    // deviation is about 0.007, so a tolerance of 0.03 rarely fails by chance.
    for (int i = 0; i < 5000; ++i) first += shop().WeightedDraw() == 0;
    EXPECT_NEAR(first / 5000.0, 0.6, 0.03);

    engine::LogCapture capture;
    shop().allItemsPool.clear();
    // -1 means that nothing can be drawn. Callers have to test for it before using the result as
    // an index.
    EXPECT_EQ(shop().WeightedDraw(), -1);
    EXPECT_EQ(shop().WeightedDrawExcluding(), -1);
    shop().allItemsPool = {Soldier()};
    shop().soldierItemGenerated = true;  // the only entry is excluded
    EXPECT_EQ(shop().WeightedDrawExcluding(), -1);
    shop().allItemsPool.clear();
    shop().ReRoll(false);
    Run(1.5f);
    EXPECT_FALSE(Offer(0));
}

TEST_F(BoardTestWorld, NoAbilityItemIsOfferedWhileOneStandsOnTheBoardHoweverItIsMoved) {
    Build();
    // Plenty of money, so that an empty cell or a refused drop cannot be blamed on the price.
    Globals::moneyAmount = 1000;
    const std::vector<engine::Template> weapons = {Kind(ItemTypes::ArrowRain), Kind(ItemTypes::CrushingStone)};
    RollFrom(weapons);
    ASSERT_TRUE(Offer(0));
    EXPECT_FALSE(Offer(1)) << "one ability item per roll";
    DragItem(Offer(0), At(Cell(1, 0)));
    Items* arrows = Cell(1, 0).occupant();
    ASSERT_TRUE(arrows);
    DragItem(arrows, At(Cell(1, 3)));        // moved
    DragItem(arrows, {0.0f, 2.0f, 0.0f});    // dropped off the board: back to its cell
    ASSERT_EQ(Cell(1, 3).occupant(), arrows);
    // Still 1 after a move and a return: counting each drop would give more, and counting a lift
    // as a removal could give less.
    EXPECT_EQ(shop().abilityItemBought, 1);
    RollFrom(weapons);
    EXPECT_FALSE(Offer(0));
}

TEST_F(BoardTestWorld, ThePoolFollowsTheStoredLevel) {
    const ItemsPoolSettings pools = content::BoardItemPools();
    const struct {
        int stored;
        const std::vector<engine::Template>* pool;
    } cases[] = {{0, &pools.itemPoolList_Level_1}, {1, &pools.itemPoolList_Level_2}, {7, &pools.itemPoolList}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new world for each case keeps the previous shop out, and the level is stored before
        // Build because the pool is chosen from it.
        world = std::make_unique<engine::World>();
        engine::Settings::SetInt("level", c.stored);
        Build();
        EXPECT_EQ(Names(shop().allItemsPool), Names(*c.pool));
        EXPECT_EQ(Names(shop().soldierItemsPool), Names(pools.soldierList));
    }
}

TEST_F(BoardTestWorld, UnlockedItemsJoinThePoolsOfTheirKind) {
    // The manager must exist before Build, which reads its list of unlocked items. The entry whose
    // last number is 5 is expected to stay out of the pools; those with 0 join.
    auto* level = world->CreateObject("Level")->AddComponent<LevelManager>();
    level->level_set = content::LevelRecords();
    level->newItemList = {{"UnlockItem_ArrowRain", "", "a", 0},
                          {"UnlockItem_GoldEarner", "", "b", 0},
                          {Soldier(SpawnerType::SoldierWizard), "", "c", 0},
                          {"UnlockItem_Snowflake", "", "d", 5}};
    Build();
    const ItemsPoolSettings pools = content::BoardItemPools();
    // Expected order: the level's own pool first, then the unlocked items in the order of the
    // list.
    std::vector<std::string> all = Names(pools.itemPoolList_Level_1);
    for (const char* unlocked : {"UnlockItem_ArrowRain", "UnlockItem_GoldEarner"}) all.push_back(unlocked);
    all.push_back(Soldier(SpawnerType::SoldierWizard));
    EXPECT_EQ(Names(shop().allItemsPool), all);
    EXPECT_EQ(Names(shop().soldierItemsPool).back(), Soldier(SpawnerType::SoldierWizard));
    EXPECT_EQ(Names(shop().supporterItemsPool).back(), "UnlockItem_GoldEarner");
}

TEST_F(BoardTestWorld, BattleStartClearsTheShopAndABoughtItemWaitingThereIsRefunded) {
    Build();
    Globals::moneyAmount = 50;
    RollFrom({Kind(ItemTypes::HealthBooster)});
    Items* offer = Offer(0);
    const engine::Handle<Items> held(offer);
    offer->isBought = true;  // as if paid and sent back to its cell
    shop().CurrentItemReset();
    Frames(1);
    EXPECT_FALSE(held);
    EXPECT_TRUE(shop().currentItemList.empty());
    // The price of 15 comes back on top of 50. The handle above shows that the item itself is
    // gone.
    EXPECT_EQ(Globals::moneyAmount, 65);
    EXPECT_FALSE(ShopCell(0).costTicketGO->activeSelf());
    EXPECT_FALSE(shop().backgroundPanelGO->activeSelf());
}

TEST(SpawnersDataRows, ALevelPastAShortTableReadsItsLastRowWithAWarning) {
    SpawnersData data;
    data.snowFlake = {{9.0f, 0, 0, 2.0f}, {8.0f, 0, 0, 3.0f}};
    engine::LogCapture capture;
    // Row numbers are clamped to the table: with two rows, level 2 reads row 1 and level -1 reads
    // row 0.
    const struct {
        int level;
        float icedTime;
    } cases[] = {{0, 2.0f}, {1, 3.0f}, {2, 3.0f}, {-1, 2.0f}};
    for (const auto& c : cases) EXPECT_EQ(LevelRow(data.snowFlake, c.level, "snowFlake")->icedTime, c.icedTime);
    // Four lookups, one warning: going past the end is reported, a negative level is not.
    ASSERT_EQ(capture.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Warning).front(), "SpawnersData.snowFlake has 2 rows: level 2 reads row 1");
    // A table without rows has nothing to clamp to, so the result is null and callers must check
    // it.
    EXPECT_EQ(LevelRow(data.arrowRain, 0, "arrowRain"), nullptr);
    EXPECT_EQ(data.SoldierTable(SpawnerType(13)), nullptr);
    EXPECT_EQ(data.SoldierTable(SpawnerType::SoldierStone), &data.soldierStone);
}

// Items reach levels 0 to 2, so each table needs three rows; a shorter one would make the last
// level repeat the row before it.
TEST(BoardContent, EveryItemKindHasARowForEveryLevelItCanReach) {
    const SpawnersData& data = content::BoardSpawnersData();
    for (int type = 0; type < kSpawnerTypeCount; ++type) EXPECT_EQ(data.SoldierTable(SpawnerType(type))->size(), 3u);
    for (const auto* table : {&data.healthBooster, &data.damageBooster, &data.attackSpeedBooster})
        EXPECT_EQ(table->size(), 3u);
    EXPECT_EQ(data.coinEarner.size(), 3u);
    EXPECT_EQ(data.cloner.size(), 3u);
    for (const auto* table : {&data.arrowRain, &data.crushinStone, &data.snowFlake}) EXPECT_EQ(table->size(), 3u);
}

TEST_F(BoardTestWorld, TheFreeRollComesOneAndAHalfSecondsAfterTheWaveEnds) {
    Build();
    // Clears the starting offers first, or the check before the delay would find them.
    shop().CurrentItemReset();
    Frames(1);
    shop().OpenItemSelectPanel();
    Run(1.4f);
    EXPECT_FALSE(Offer(0));
    EXPECT_FALSE(shop().backgroundPanelGO->activeSelf());
    // Brings the total to 1.55 seconds, just past the delay of 1.5, so the two looks bracket the
    // moment of the roll.
    Run(0.15f);
    EXPECT_TRUE(Offer(0));
    EXPECT_TRUE(shop().backgroundPanelGO->activeSelf());
    EXPECT_TRUE(Globals::itemClickActive);
}

TEST_F(BoardTestWorld, MissingShopCellsAreAddedInTheMiddleAndTheRowCanBeLaidOutAgain) {
    Build();
    // Kept by address, because inserting cells shifts the indexes: the middle cell moves from 1 to
    // 3.
    ItemSubSlots* left = &ShopCell(0);
    ItemSubSlots* middle = &ShopCell(1);
    shop().generateItemCount = 5;
    RollFrom({Kind(ItemTypes::HealthBooster)});
    ASSERT_EQ(shop().itemSubSlotList.size(), 5u);
    // 3 cells: a new one at index 1 (on the middle cell's place); 4 cells: a new one at index 2.
    EXPECT_EQ(&ShopCell(0), left);
    EXPECT_EQ(&ShopCell(3), middle);
    EXPECT_EQ(ShopCell(1).transform().position(), middle->transform().position());
    // An added cell must point back to its shop like the original ones.
    EXPECT_EQ(ShopCell(1).itemCreatorSubPanel.Get(), &shop());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Offer(i)) << i;

    // Spreads five cells evenly from -2.5 to 2.0, a step of 4.5 / 4 = 1.125, so the one at index 2
    // ends at -0.25. The cells are read after 0.3 seconds.
    shop().DistributePositions();
    Run(0.3f);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ShopCell(i).transform().localPosition().x, -2.5f + 4.5f * float(i) / 4.0f, 1e-4f) << i;
}

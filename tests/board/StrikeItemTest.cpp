// Weapon items in battle, from their own templates: a soldier's touch starts the strike of the
// item's kind and level through the battle registry, once per cooldown and its 0.25 s pause.

#include <gtest/gtest.h>

#include "board/CrushingStone.h"
#include "board/Items.h"
#include "board/StrikeTally.h"
#include "board/WeaponSpawner.h"
#include "content/board/BoardItems.h"
#include "content/board/StrikeTemplates.h"
#include "tests/units/SoldierTestWorld.h"

namespace {

using unitstest::SoldierTestWorld;

class WeaponItems : public SoldierTestWorld {
protected:
    void SetUp() override {
        SoldierTestWorld::SetUp();
        content::UseStrikeTemplates(*registry);
        registry->crushingDropPosTR = Anchor("Drop", {0.0f, 0.0f, 0.0f});
        registry->crushingTargetTR = Anchor("Goal", {8.0f, 0.0f, 0.0f});
        // Each row holds the cooldown in seconds, the number of arrows, the damage and the freeze
        // time, and the item's merge level is the index. At level 0 the rain gives two arrows of 7
        // damage with a 2 s cooldown.
        tables.arrowRain = {{2.0f, 2, 7, 0.0f}, {2.0f, 3, 9, 0.0f}};
        tables.crushinStone = {{3.0f, 0, 20, 0.0f}, {3.0f, 0, 30, 0.0f}};
        tables.snowFlake = {{3.0f, 0, 0, 1.5f}, {3.0f, 0, 0, 2.5f}};
    }
    /// A bought weapon item of `type` at merge level `level`, below the field, started for a battle.
    Items* Started(ItemTypes type, int level) {
        Items* item = world->Instantiate(content::BoardItemTemplate(type), {0.0f, -4.0f, 0.0f})->GetComponent<Items>();
        item->isBought = true;
        item->itemMergeLevel = level;
        // The spawner of the chosen level is switched on by hand, so `level` must be a valid index
        // into weaponSpawnerList. ItemRunStart comes last, after a frame has passed, and arms the
        // trigger.
        item->weaponSpawnerList[size_t(level)]->gameObject().SetActive(true);
        Frames(1);
        item->ItemRunStart();
        return item;
    }
    // The soldier needs no physics contact with the item: the tests pass it straight to
    // HitSoldierToItem.
    Soldier* Toucher() { return MakeSoldier(SpawnerType::SoldierSword, {-5.0f, 0.0f, 0.0f}, 0, false); }
};

TEST_F(WeaponItems, AnArrowRainStrikesOncePerCooldownAndItsPauseAndItsArrowsHit) {
    for (float y : {-1.0f, 0.0f, 1.0f}) StandingEnemy({3.0f, y, 0.0f});
    Items* item = Started(ItemTypes::ArrowRain, 0);
    ASSERT_TRUE(item->weaponTriggerActive) << "armed at battle start";
    Soldier* soldier = Toucher();
    item->HitSoldierToItem(soldier);
    EXPECT_EQ(StrikeTally::arrows, 2) << "the row's two arrows, for three enemies";
    EXPECT_FALSE(item->weaponTriggerActive);
    item->HitSoldierToItem(soldier);
    EXPECT_EQ(StrikeTally::arrows, 2) << "a touch during the cooldown only knocks";
    // 2.1 s lies past the 2 s cooldown but short of the 2.25 s at which the item is armed again;
    // the next 0.25 s bring the total to 2.35 s.
    Run(2.1f);
    EXPECT_FALSE(item->weaponTriggerActive);
    EXPECT_EQ(StrikeTally::hits, 2) << "both arrows arrived";
    Run(0.25f);
    EXPECT_TRUE(item->weaponTriggerActive) << "2 s cooldown and 0.25 s later, armed again";
    item->HitSoldierToItem(soldier);
    EXPECT_EQ(StrikeTally::arrows, 4);
    Run(1.0f);
    float dealt = 0.0f;
    // Summing over the enemies leaves open which of them each arrow picks: two strikes of two
    // arrows at 7 damage make 28 in all.
    for (Enemy* enemy : registry->LiveEnemies()) dealt += 1000.0f - HealthOf(enemy);
    EXPECT_FLOAT_EQ(dealt, 4 * 7.0f);
}

TEST_F(WeaponItems, EachKindStrikesWithTheRowOfItsLevel) {
    for (float y : {-1.0f, 0.0f, 1.0f, 2.0f}) StandingEnemy({3.0f, y + 10.0f, 0.0f});  // off the stones' lane
    const struct {
        ItemTypes type;
        int level;
        int arrows;
        bool block, ice;
        int damage;  // the stone row's, also handed to the ice block
    } cases[] = {
        {ItemTypes::ArrowRain, 1, 3, false, false, 0},
        {ItemTypes::CrushingStone, 0, 0, true, false, 20},
        {ItemTypes::Snowflake, 1, 0, true, true, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(content::BoardItemTemplate(c.type) + " level " + std::to_string(c.level));
        // The tally and the stone list outlive a case, so both are cleared first; otherwise the
        // arrows and blocks of an earlier case would be counted again.
        StrikeTally::Reset();
        registry->AllCrushingDestroy();
        Started(c.type, c.level)->HitSoldierToItem(Toucher());
        EXPECT_EQ(StrikeTally::arrows, c.arrows);
        ASSERT_EQ(registry->crushingStoneList.size(), c.block ? 1u : 0u);
        if (!c.block) continue;
        const CrushingStone* block = registry->crushingStoneList.front().Get();
        EXPECT_EQ(block->iceActive, c.ice);
        EXPECT_EQ(block->itemLevel, c.level);
        // For the level 1 snowflake the expected 30 comes from the second crushinStone row, since
        // the snowFlake row itself has damage 0.
        EXPECT_EQ(block->_damage, c.damage);
    }
}

}  // namespace

/*
 * Runs board items, built from their real templates, against soldiers the test makes itself:
 * spawners that drop soldiers, boosters that strengthen them, and the multiplier's label. A test
 * fills the balance table first, makes the item, lets one frame pass so that the item reads its
 * values, and then starts it with ItemRunStart. After that, time is stepped around the expected
 * cooldowns. Booster contacts are made by direct calls, and supporterTriggerActive tells whether
 * the next one still counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/FurnitureSpawner.h"
#include "board/Items.h"
#include "board/SupporterCooldowner.h"
#include "board/WeaponSpawner.h"
#include "content/board/BoardItems.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "tests/units/SoldierTestWorld.h"
#include "weapons/BulletSpawnManager.h"

using content::BoardItemTemplate;
using content::SoldierItemTemplate;
using unitstest::SoldierTestWorld;

namespace {

// The spawn service, recording the boost labels it is asked for.
class LabelSpy : public BulletSpawnManager {
public:
    // Only the text is kept; the override spawns nothing, so a booster's label can be checked
    // without any visuals.
    void PointSpawnExtraHealth(glm::vec3, const std::string& text, glm::vec4) override { labels.push_back(text); }
    std::vector<std::string> labels;
};

// Board items built from their templates, placed and bought, with the board's tables filled in
// by the test.
class ItemBehaviours : public SoldierTestWorld {
protected:
    void SetUp() override {
        SoldierTestWorld::SetUp();
        labels = world->CreateObject("SpawnService")->AddComponent<LabelSpy>();
    }
    // The table row for the item must be filled in before this call or at least before the next
    // frame, when the item reads it. The level shown is the one at the time of the call.
    Items* Item(const std::string& templateName, glm::vec3 at = {0.0f, 0.0f, 0.0f}) {
        Items* item = world->Instantiate(templateName, at)->GetComponent<Items>();
        item->isBought = true;
        ShowLevel(item);
        return item;
    }
    /// Shows the behaviour objects of the item's current level, as the board does.
    static void ShowLevel(Items* item) {
        // In each list only the entry at the current level is switched on and the others are
        // switched off. Empty slots are skipped, and a list without entries, as for another kind
        // of item, is simply passed over.
        const size_t level = size_t(item->itemMergeLevel);
        auto show = [level](const auto& list) {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]) list[i]->gameObject().SetActive(i == level);
        };
        show(item->furnitureSpawnerList);
        show(item->supporterSpawnerList);
        show(item->weaponSpawnerList);
    }
    /// A board soldier of its own (not made by `item`), past its first frame, placed clear of the
    /// items so that only the test makes contacts.
    Soldier* Falling(glm::vec3 at) {
        Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, at, 0, false);
        // Without gravity the soldier stays where it was put during the test. The two frames take
        // it past its first one, in which a booster would neither knock nor boost it.
        soldier->_rigidbody->SetGravityScale(0.0f);
        Frames(2);
        return soldier;
    }
    LabelSpy* labels = nullptr;
};

}  // namespace

TEST_F(ItemBehaviours, ASoldierSpawnerDropsItsFirstSoldierAtOnceAndTheNextAfterThePopAndItsCooldown) {
    // One row, for level 0. The values checked below are the first three and the fifth: 3 s
    // cooldown, 40 health, 10 damage and 1.5 attack speed. The damage skill makes 10 * 1.2 = 12.
    tables.soldierSword = {{3.0f, 40.0f, 10, 2.0f, 1.5f, 1.2f, 1.0f, 0}};
    Globals::damageAbility = 20.0f;
    Items* item = Item(SoldierItemTemplate(SpawnerType::SoldierSword), {0.0f, 3.0f, 0.0f});
    Frames(1);
    FurnitureSpawner* spawner = item->furnitureSpawnerList.front().Get();
    EXPECT_FLOAT_EQ(item->cooldownTime, 3.0f) << "read at its first frame";
    item->ItemRunStart();
    ASSERT_EQ(registry->soldierFurnList.size(), 1u) << "the first soldier comes at once";
    Soldier* first = registry->soldierFurnList.front().Get();
    EXPECT_FLOAT_EQ(first->baseDamage, 12.0f) << "10 plus the 20 % damage skill";
    EXPECT_FLOAT_EQ(first->maxHealth, 40.0f);
    EXPECT_FLOAT_EQ(first->_attackSpeed, 1.5f);
    EXPECT_EQ(first->item.Get(), item);
    // The second soldier is due at 0.4 + 3 = 3.4 s, between the checks at 3.3 s and 3.5 s.
    Run(3.3f);
    EXPECT_EQ(registry->soldierFurnList.size(), 1u);
    Run(0.2f);
    EXPECT_EQ(registry->soldierFurnList.size(), 2u) << "0.4 s pop plus 3 s cooldown";
    item->ItemRunStart();  // a second start without a stop: one loop, started afresh
    EXPECT_EQ(registry->soldierFurnList.size(), 3u);
    // The restart gave the third soldier at once, and a single loop adds one more within 3.5 s. An
    // old loop still running would have added a fifth.
    Run(3.5f);
    EXPECT_EQ(registry->soldierFurnList.size(), 4u) << "not two loops side by side";
    item->ItemRunStop();
    Run(4.0f);
    EXPECT_EQ(registry->soldierFurnList.size(), 4u);
    EXPECT_FALSE(spawner->spawnActive);
}

TEST_F(ItemBehaviours, ABoosterBoostsOncePerCooldownShowsItsPercentAndSparesItsOwnMakersSoldiers) {
    // A factor of 1.25 and a cooldown of 2 s: a health of 40 becomes 50 when the boost is taken.
    tables.healthBooster = {{1.25f, 2.0f}};
    Items* booster = Item(BoardItemTemplate(ItemTypes::HealthBooster));
    Frames(1);
    booster->ItemRunStart();
    ASSERT_TRUE(booster->supporterTriggerActive) << "armed at battle start";
    Soldier* soldier = Falling({5.0f, 0.0f, 0.0f});
    soldier->maxHealth = 40.0f;
    soldier->healthBoosterLevel = 3;  // already full: the trigger is still used
    booster->HitSoldierToItem(soldier);
    EXPECT_FLOAT_EQ(soldier->maxHealth, 40.0f);
    EXPECT_FALSE(booster->supporterTriggerActive);
    ASSERT_EQ(labels->labels.size(), 1u);
    EXPECT_EQ(labels->labels.front(), "%50");

    Soldier* other = Falling({5.0f, 0.0f, 0.0f});
    other->maxHealth = 40.0f;
    booster->HitSoldierToItem(other);
    EXPECT_FLOAT_EQ(other->maxHealth, 40.0f) << "used up until the cooldown ends";
    // The contact that used the trigger was at the start of this run, so it is armed again after
    // 2.15 s: not yet at 2.0 s, but by 2.3 s.
    Run(2.0f);
    EXPECT_FALSE(booster->supporterTriggerActive);
    Run(0.3f);
    EXPECT_TRUE(booster->supporterTriggerActive) << "2 s cooldown and 0.15 s later, armed again";
    booster->HitSoldierToItem(other);
    EXPECT_FLOAT_EQ(other->maxHealth, 50.0f);

    // A soldier whose maker is the item is knocked by it but takes nothing from it.
    Run(2.3f);
    Soldier* own = Falling({5.0f, 0.0f, 0.0f});
    own->item = booster;
    own->maxHealth = 40.0f;
    // SoldierContact is the full contact, knock included, whereas HitSoldierToItem above was
    // called for the boost alone. During the knock hitActive is false, and it is true again within
    // 0.2 s.
    booster->SoldierContact(*own);
    EXPECT_FLOAT_EQ(own->maxHealth, 40.0f);
    EXPECT_TRUE(booster->supporterTriggerActive);
    EXPECT_FALSE(booster->hitActive) << "the knock is under way";
    Run(0.2f);
    EXPECT_TRUE(booster->hitActive);
}

TEST_F(ItemBehaviours, ABoosterStoppedDuringItsCooldownEndsDisarmedWithAnEmptyFill) {
    tables.damageBooster = {{1.5f, 2.0f}};
    Items* booster = Item(BoardItemTemplate(ItemTypes::DamageBooster));
    Frames(1);
    booster->ItemRunStart();
    booster->HitSoldierToItem(Falling({5.0f, 0.0f, 0.0f}));
    Run(1.0f);
    booster->ItemRunStop();
    Run(0.5f);
    EXPECT_FALSE(booster->supporterTriggerActive);
}

TEST_F(ItemBehaviours, AMultiplierShowsItsCloneCount) {
    tables.cloner = {{1, 1.0f}, {2, 1.0f}};
    Items* multiplier = Item(BoardItemTemplate(ItemTypes::Multiplier));
    // Item() showed level 0, so after this change ShowLevel has to run again. It does so before
    // the first frame, with the label already connected, and the text is then taken from the
    // second row: "+2" and not "+1".
    multiplier->itemMergeLevel = 1;
    auto* cooldowner = multiplier->supporterSpawnerList[1].Get();
    auto* label = world->CreateObject("Count")->AddComponent<engine::Text>();
    cooldowner->countText = label;
    ShowLevel(multiplier);
    Frames(1);
    EXPECT_EQ(label->text, "+2");
}

TEST_F(ItemBehaviours, ASoldierInItsFirstFrameIsNotKnockedAndGetsNoBoostYetUsesUpTheTrigger) {
    tables.attackSpeedBooster = {{2.0f, 5.0f}};
    Items* booster = Item(BoardItemTemplate(ItemTypes::AttackSpeedBooster));
    Frames(1);
    booster->ItemRunStart();
    // Made directly and not by Falling, whose two frames would take the soldier past the very
    // state under test. A boost would have doubled the attack speed from 1 to 2.
    Soldier* fresh = MakeSoldier(SpawnerType::SoldierSword, {5.0f, 0.0f, 0.0f}, 0, false);
    fresh->_attackSpeed = 1.0f;
    booster->SoldierContact(*fresh);
    EXPECT_TRUE(booster->hitActive) << "no knock";
    EXPECT_FLOAT_EQ(fresh->_attackSpeed, 1.0f);
    EXPECT_FALSE(booster->supporterTriggerActive);
}

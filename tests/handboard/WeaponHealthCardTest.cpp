// The weapon-health card reaches the hand board: the item in each hand's hand cell takes the new
// health ceiling and heals half of it.

#include <gtest/gtest.h>

#include "content/upgrades/UpgradeRecords.h"
#include "engine/core/GameObject.h"
#include "tests/handboard/HandBoardTestWorld.h"
#include "upgrades/UpgradeManager.h"

using handtest::HandBoardTestWorld;

TEST_F(HandBoardTestWorld, TheWeaponHealthCardRaisesAndHealsTheItemsInTheHandCellsOnly) {
    AllowMissingWiring();
    auto* manager = world->CreateObject("Upgrades")->AddComponent<UpgradeManager>();
    manager->upgradeSettings = &content::UpgradeRecords();
    Frames(1);
    Item* held = Made();
    Item* loose = Made();
    // An item out of the hands is not healed.
    loose->SlotOutItem();
    held->GetDamage(70);
    loose->GetDamage(70);
    manager->WeaponMaxHealthUpgrade(nullptr);
    EXPECT_FLOAT_EQ(Globals::weaponMaxHealthUpgradeValue, 20.0f);
    EXPECT_FLOAT_EQ(held->totalHealth, 120.0f);
    EXPECT_FLOAT_EQ(held->itemCurrentHealth, 90.0f) << "30 and half of 120";
    EXPECT_FLOAT_EQ(loose->totalHealth, 100.0f);
    EXPECT_FLOAT_EQ(loose->itemCurrentHealth, 30.0f);
}

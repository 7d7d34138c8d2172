// The main scene's weapon upgrade screen and skill track: stored weapon levels and skills reach
// the guns and the wall when the scene starts, whether their screens are opened or not.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "flow/Globals.h"
#include "flow/MenuManager.h"
#include "tests/support/GameTestWorld.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "upgrades/SkillUpgradeButton.h"
#include "upgrades/SkillUpgradeManager.h"
#include "upgrades/WeaponUpgradeManager.h"
#include "weapons/GunPistol.h"

namespace {

class WeaponUpgradeScene : public gametest::GameTestWorld {
protected:
    // Loading is a separate step, not part of SetUp, because a test must store its settings before
    // the scene starts and reads them. A failed ASSERT here returns from Load only, so the calling
    // test would still run on.
    void Load() {
        world->LoadSceneNow("MainScene");
        Frames(1);
        ASSERT_NE(WeaponUpgradeManager::Instance, nullptr);
        ASSERT_NE(SkillUpgradeManager::Instance, nullptr);
    }
};

}  // namespace

TEST_F(WeaponUpgradeScene, StoredLevelsAndSkillsReachTheHerosPistolAndTheWallAtTheStart) {
    engine::Settings::SetInt("pistolUpgradeLevel", 2);
    engine::Settings::SetFloat("maxHealthAbility", 10.0f);
    engine::Settings::SetInt("skillLevel", 3);
    Load();
    const auto pistols = world->FindObjectsOfType<GunPistol>(true);
    ASSERT_FALSE(pistols.empty());
    // Stored level 2 gives 40, read as a percentage: a projectile damage of 10 would make a shot
    // of 10 * 1.4 = 14.
    EXPECT_EQ(Globals::pistolExtraDamage, 40);
    EXPECT_FLOAT_EQ(pistols.front()->ShotDamage(), pistols.front()->prjectileDamage * 1.4f);

    MenuManager::Instance->Start_Button();
    const PlayerHealthController* wall = PlayerController::Instance->playerHealthController.Get();
    ASSERT_NE(wall, nullptr);
    // The stored 10 is a percentage too, so a wall with maxHealth 100 totals 110.
    EXPECT_FLOAT_EQ(wall->totalHealth, wall->maxHealth * 1.1f);
    const auto& nodes = SkillUpgradeManager::Instance->skillUpgradeButtons;
    // Nodes count from zero: with skillLevel 3, nodes 0 to 2 lie below the level and node 3 is the
    // next to buy, so at least four must exist before indexing.
    ASSERT_GT(nodes.size(), 3u);
    EXPECT_TRUE(nodes[3]->skillBuyableGO->activeSelf());
    EXPECT_TRUE(nodes[2]->skillOpenedGO->activeSelf());
}

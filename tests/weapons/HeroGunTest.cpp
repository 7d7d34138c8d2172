// The hero's hand weapons in the real main scene: the hero arms itself from its hands' gun lists
// when it starts, each hand's strongest gun in the hand with its weapon showing, and in a battle
// with no soldier on the field the guns alone kill the enemies of the wave, with the damage card
// in every shot.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "flow/Globals.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/HandAttackAnimation.h"
#include "units/Player.h"
#include "units/PlayerManager.h"
#include "weapons/GunPistol.h"
#include "weapons/Projectile.h"
#include "weapons/SingleShotGun.h"

using unitstest::UnitsTestWorld;

namespace {

class HeroGuns : public UnitsTestWorld {};

}  // namespace

TEST_F(HeroGuns, TheHeroArmsEachHandAndItsGunsAloneKillAWaveWithTheDamageCardInEveryShot) {
    Globals::damageLevel = 2;  // the damage card picked twice; its value is recomputed at the scene's start
    world->LoadSceneNow("MainScene");
    Frames(2);
    ASSERT_GT(Globals::damageUpgradeValue, 0.0f);
    Player* hero = Player::Instance;
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->currentGuns.size(), 9u)
        << "pistol, multi-crossbow and slingshot; crossbow and cannon; boomerang and triple cannon; bomb and catapult";
    std::set<const GunSystem*> guns;
    int inHands = 0;
    for (const auto& entry : hero->currentGuns) {
        ASSERT_TRUE(entry);
        guns.insert(entry.Get());
        EXPECT_TRUE(entry->OnUpdate) << "started";
        if (!entry->strongestWeapon) continue;
        ++inHands;
        EXPECT_TRUE(entry->strongWeaponProjectileGO->activeInHierarchy()) << "its weapon shows in the hand";
        EXPECT_TRUE(entry->handAttackAnimation);
    }
    EXPECT_EQ(inHands, 4);
    for (const auto& entry : hero->currentGuns) {
        if (const auto* pistol = dynamic_cast<const GunPistol*>(entry.Get())) {
            EXPECT_FLOAT_EQ(pistol->ShotDamage(),
                            pistol->prjectileDamage * (1.0f + Globals::damageUpgradeValue / 100.0f));
        }
    }

    // A battle without soldiers: only the hero's guns can kill.
    MenuManager::Instance->Start_Button();
    UIManager::Instance->BattleButtonClick();
    Globals::enemySpawnActive = true;
    OpenGate();  // the first run's board tutorial would hold the game until its item is placed
    bool heroShotSeen = false;
    for (int frame = 0; frame < 60 * 20 && Globals::soulCount == 0; ++frame) {
        Frames(1);
        for (engine::GameObject* object : world->Objects())
            if (engine::Pool::Get().IsSpawned(object))
                if (const Projectile* shot = object->GetComponent<Projectile>())
                    if (const auto* gun = dynamic_cast<const SingleShotGun*>(shot->gunSystem.Get())) {
                        ASSERT_TRUE(guns.count(gun)) << "every gun shot here is the hero's";
                        EXPECT_FLOAT_EQ(shot->damage, gun->ShotDamage()) << "with the card's percent in it";
                        heroShotSeen = true;
                    }
    }
    EXPECT_TRUE(heroShotSeen);
    EXPECT_GT(Globals::soulCount, 0) << "the hero's guns killed";
    EXPECT_GT(Globals::killCounter, 0);
}

// In the real main scene: kills during a battle pay money pickups that fly to the HUD's money
// counter and credit the wallet on arrival, each carrier exactly its kill reward.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Pool.h"
#include "flow/Banknote.h"
#include "flow/Globals.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/PlayersSettings.h"

using unitstest::UnitsTestWorld;

namespace {

class KillReward : public UnitsTestWorld {};

int LiveBanknotes(engine::World& world) {
    int count = 0;
    for (engine::GameObject* object : world.Objects())
        if (engine::Pool::Get().IsSpawned(object) && object->GetComponent<Banknote>()) ++count;
    return count;
}

}  // namespace

TEST_F(KillReward, KilledCarriersPayBanknotesThatReachTheMoneyCounterInTheMainScene) {
    world->LoadSceneNow("MainScene");
    Frames(1);
    MenuManager::Instance->Start_Button();
    UIManager::Instance->BattleButtonClick();
    Globals::enemySpawnActive = true;
    Run(3.0f);
    std::vector<engine::Handle<Enemy>> enemies;
    for (Enemy* enemy : PlayerManager::Instance->LiveEnemies()) enemies.emplace_back(enemy);
    ASSERT_GE(enemies.size(), 2u) << "the first wave has come";
    const int perKill = PlayerController::Instance->_playerSettings->killPerMoney;
    ASSERT_GT(perKill, 0);

    // Two carriers are killed (the others carry nothing and walk on).
    const int before = Globals::moneyAmount;
    for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->moneyActive = i < 2;
    for (size_t i = 0; i < 2; ++i)
        enemies[i]->GetComponent<AIHealthController>()->GetDamage(1e9f, nullptr, 0, 0);
    EXPECT_EQ(LiveBanknotes(*world), 2 * perKill);
    EXPECT_EQ(Globals::moneyAmount, before) << "credited on arrival, not at the kill";
    Run(1.6f);  // a 0.5 s pause and a flight of at most 0.93 s
    EXPECT_EQ(LiveBanknotes(*world), 0);
    EXPECT_EQ(Globals::moneyAmount - before, 2 * perKill);
}

/*
 * Puts the registry, spawner and menu on one object and supplies the spawner with enemy records,
 * the stage camera and three spawn points. The stage must be built first, since its root and
 * camera are used here.
 */
#include "scenes/BattleManagers.h"

#include <string>

#include "content/units/EnemyRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "flow/MenuManager.h"
#include "scenes/BattleLayout.h"
#include "scenes/BattleStage.h"
#include "units/EnemySpawners.h"
#include "units/PlayerManager.h"
#include "units/SpawnPoint.h"

namespace scenes {

using namespace battle;

BattleManagers BuildBattleManagers(engine::World& world, const BattleStage& stage) {
    BattleManagers m;
    m.root = world.CreateObject("BattleManagers");
    m.registry = m.root->AddComponent<PlayerManager>();
    m.spawner = m.root->AddComponent<EnemySpawners>();
    m.menu = m.root->AddComponent<MenuManager>();
    // The list stores addresses, not copies, so the records must outlive the spawner.
    for (const EnemiesSettings& record : LevelEnemyRecords()) m.spawner->enemySettingsList.push_back(&record);
    m.spawner->enemySettingsByBoss = &BossMinionRecord();
    m.spawner->cam = stage.camera;

    // The left and right lanes first, the centre third, where the boss comes from.
    const int spawnLanes[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        const int lane = spawnLanes[i];
        engine::GameObject* point =
            Node(world, "SpawnPoint" + std::to_string(i), stage.rootTR, FieldPoint(kLaneAcross[lane], kSpawnUp));
        // The ID is the lane, not the list index: SpawnPoint1 has ID 2 and stands on the right, at
        // (65, -1.9, 0), while SpawnPoint2 has ID 1 in the centre.
        point->AddComponent<SpawnPoint>()->pointID = lane;
        m.spawner->spawnPoint_Tr_List.emplace_back(&point->transform());
        m.spawnPoints.push_back(&point->transform());
    }
    return m;
}

}  // namespace scenes

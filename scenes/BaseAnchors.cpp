/*
 * Places the marker objects the battle steers by and hands their transforms to the base
 * controller, the player and the registry. The lane lists are filled in one pass, so an index
 * means the same lane in each of them. The single points follow, made through a small helper that
 * takes screen coordinates. Everything hangs under the stage root, and the wall and the managers
 * must be built first.
 */
#include "scenes/BaseAnchors.h"

#include <string>

#include "board/Conveyor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/BaseWall.h"
#include "scenes/BattleLayout.h"
#include "scenes/BattleManagers.h"
#include "scenes/BattleStage.h"
#include "units/Player.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"

namespace scenes {

using namespace battle;
using engine::GameObject;
using engine::Transform;

BaseAnchors BuildBaseAnchors(engine::World& world, const BattleStage& stage, const BaseWall& wall,
                             const BattleManagers& managers) {
    PlayerController& base = *wall.controller;
    Player& player = *wall.player;
    PlayerManager& registry = *managers.registry;
    BaseAnchors anchors;
    for (int lane = 0; lane < 3; ++lane) {
        GameObject* follow =
            Node(world, "FollowPos" + std::to_string(lane), stage.rootTR, FieldPoint(kLaneAcross[lane], kFollowUp));
        // The base and the player point at one shared transform: moving lane 0's marker from its
        // start at (60.45, 1.9, 0) moves it for both.
        base.followPosParentList.emplace_back(&follow->transform());
        player.followPosParentList.emplace_back(&follow->transform());
        anchors.followPositions.push_back(&follow->transform());
        GameObject* first =
            Node(world, "SoldierFirstTarget" + std::to_string(lane), stage.rootTR, FieldPoint(kLaneAcross[lane], 1.5f));
        base.soldierFirstTargetListTR.emplace_back(&first->transform());
        anchors.soldierFirstTargets.push_back(&first->transform());
        GameObject* spawn =
            Node(world, "SoldierSpawn" + std::to_string(lane), stage.rootTR, FieldPoint(kLaneAcross[lane], 1.1f));
        base.soldierSpawnList.emplace_back(&spawn->transform());
        anchors.soldierSpawns.push_back(&spawn->transform());
    }
    auto anchor = [&](const char* name, float across, float up) -> Transform* {
        return &Node(world, name, stage.rootTR, FieldPoint(across, up))->transform();
    };
    // Up 0.65, so 0.2 farther out than the lanes' follow points and just beyond the wall line at
    // 0.55.
    base.followBossPos = anchor("FollowBossPos", 0.0f, kFollowUp + 0.2f);
    // Same place as lane 1's first target, yet an object of its own.
    base.soldierFirstTargetTR = anchor("SoldierFirstTarget", 0.0f, 1.5f);
    base.soldierLastTargetTR = anchor("SoldierLastTarget", 0.0f, 3.0f);
    base.soldierShamanTargetTR = anchor("SoldierShamanTarget", 0.0f, 1.0f);
    base.projectileTargetTR = anchor("WallAimPoint", 0.0f, kWallUp);
    base.gunRangeStartPosTR = anchor("GunRangeStart", 0.0f, kHeroUp);
    base.gunPosTR = anchor("GunPos", 0.0f, kHeroUp);
    base.collectGoPos_TR = anchor("CollectGoPos", 0.0f, kHeroUp);
    base.collectAbilityPos_TR = anchor("CollectAbilityPos", -1.0f, kHeroUp);
    base.collectAbilityLigthingPos_TR = anchor("CollectAbilityLightingPos", 1.0f, kHeroUp);
    base.soldierPosTR = anchor("SoldierPos", 0.0f, 1.1f);
    base.gurzTR = anchor("GurzPos", 0.0f, kHeroUp);
    base.fireProjectileTR = anchor("FireProjectilePos", 0.0f, kHeroUp);
    registry.crushingDropPosTR = anchor("CrushingDropPos", 0.0f, 1.2f);
    registry.crushingTargetTR = anchor("CrushingTarget", 0.0f, kSpawnUp);
    // Each hand's guns that are not held stand on the wall, the hands' order from left to right.
    player.gunPos_1_PosTR = anchor("GunPos0", -2.0f, kWallUp);
    // From left to right the places read 1, 3, 2, 4, at -2, -1, 1 and 2, leaving the middle free.
    player.gunPos_2_PosTR = anchor("GunPos1", 1.0f, kWallUp);
    player.gunPos_3_PosTR = anchor("GunPos2", -1.0f, kWallUp);
    player.gunPos_4_PosTR = anchor("GunPos3", 2.0f, kWallUp);
    // Reuses the boss's marker, so followBossPos has to be assigned before this.
    player.enemyFollowPosTR = base.followBossPos;
    // With no conveyor in the world yet the field keeps its value; BuildConveyor sets it when it
    // runs later.
    if (Conveyor* conveyor = world.FindObjectOfType<Conveyor>(true)) base._conveyor = conveyor;
    return anchors;
}

}  // namespace scenes

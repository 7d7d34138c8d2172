#include "scenes/SpawnService.h"

#include <glm/glm.hpp>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "flow/MoneyManager.h"
#include "scenes/BattleBase.h"
#include "scenes/BattleLayout.h"
#include "scenes/MainManagers.h"
#include "scenes/TopBar.h"
#include "uikit/UiFactory.h"
#include "units/TargetDetectManager.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/DestroyerBoundary.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::World;

// Trigger walls just outside what the field's camera shows (the spawn line lies 5 up, the wall
// line near 0, the lanes within 2 across).
void BuildBoundary(World& world, engine::Transform* field) {
    GameObject* root = world.CreateObject("FieldBoundary", field);
    struct Wall {
        const char* name;
        float across, up;
        glm::vec3 size;  // world units
    };
    const Wall walls[] = {
        {"Top", 0.0f, 8.0f, {1.0f, 14.0f, 20.0f}},
        {"Bottom", 0.0f, -6.0f, {1.0f, 14.0f, 20.0f}},
        {"Left", -7.0f, 1.0f, {15.0f, 1.0f, 20.0f}},
        {"Right", 7.0f, 1.0f, {15.0f, 1.0f, 20.0f}},
    };
    for (const Wall& wall : walls) {
        GameObject* side = battle::Node(world, wall.name, &root->transform(), battle::FieldPoint(wall.across, wall.up));
        auto* box = side->AddComponent<engine::BoxCollider>();
        box->size = wall.size;
        box->isTrigger = true;
        side->AddComponent<DestroyerBoundary>();
    }
}

void HookUpMoney(World& world, engine::Transform* hud, MoneyManager& money, const TopBar& topBar,
                 const BattleBase& battle) {
    content::UsePickupTemplates(money);
    // Pickups fly on the field, so they are projected through its camera.
    money.mainCamera = battle.stage.camera;
    money.moneyUI_Target_TR = topBar.moneyIcon;
    money.moneyUI_Target_For_Enemy_TR = topBar.moneyIcon;
    money.starUI_Target_TR = topBar.starIcon;
    // The wave reward starts a little above the screen's centre, the star reward on the end
    // panels' reward star.
    money.moneySpawnPosRECT =
        &ui::Node(world, "MoneyRewardAnchor", hud, ui::At({0.5f, 0.5f}, {0.0f, 200.0f}, {10.0f, 10.0f}))->transform();
    money.starSpawnPosRECT =
        &ui::Node(world, "StarRewardAnchor", hud, ui::At({0.5f, 0.5f}, {-150.0f, 60.0f}, {10.0f, 10.0f}))->transform();
}

}  // namespace

SpawnService BuildSpawnService(World& world, engine::Transform* hud, const MainManagers& managers,
                               const TopBar& topBar, const BattleBase& battle) {
    SpawnService made;
    made.root = world.CreateObject("SpawnService");
    made.spawner = made.root->AddComponent<BulletSpawnManager>();
    content::UseEffectTemplates(*made.spawner);
    made.root->AddComponent<TargetDetectManager>();
    BuildBoundary(world, battle.stage.rootTR);
    if (managers.money) HookUpMoney(world, hud, *managers.money, topBar, battle);
    return made;
}

}  // namespace scenes

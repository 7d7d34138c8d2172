#include "scenes/SpawnService.h"

#include <string>

#include <glm/glm.hpp>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "flow/MoneyManager.h"
#include "scenes/UiFactory.h"
#include "units/TargetDetectManager.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/DestroyerBoundary.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::World;

// The first object of that name in the scene, built or being built (the world's own name search
// sees live objects only).
GameObject* FindNamed(World& world, const std::string& name) {
    for (GameObject* object : world.Objects())
        if (object->name() == name) return object;
    return nullptr;
}

// The field lies around x = 60 (its camera is turned a quarter): walls of the boundary sit just
// outside what that camera shows.
void BuildBoundary(World& world) {
    GameObject* root = world.CreateObject("FieldBoundary");
    struct Wall {
        const char* name;
        glm::vec3 center;
        glm::vec3 size;
    };
    const Wall walls[] = {
        {"Top", {68.0f, 0.0f, 0.0f}, {1.0f, 14.0f, 20.0f}},
        {"Bottom", {54.0f, 0.0f, 0.0f}, {1.0f, 14.0f, 20.0f}},
        {"Left", {61.0f, 7.0f, 0.0f}, {15.0f, 1.0f, 20.0f}},
        {"Right", {61.0f, -7.0f, 0.0f}, {15.0f, 1.0f, 20.0f}},
    };
    for (const Wall& wall : walls) {
        GameObject* side = world.CreateObject(wall.name, &root->transform());
        side->transform().SetPosition(wall.center);
        auto* box = side->AddComponent<engine::BoxCollider>();
        box->size = wall.size;
        box->isTrigger = true;
        side->AddComponent<DestroyerBoundary>();
    }
}

}  // namespace

void BuildSpawnService(World& world, Transform* hudCanvas) {
    GameObject* managers = world.CreateObject("SpawnService");
    auto* spawner = managers->AddComponent<BulletSpawnManager>();
    spawner->pointText_TR = content::kPointTextTemplate;
    spawner->pointTextExtraHealth_TR = content::kExtraHealthTextTemplate;
    spawner->pointTextExtraDamage_TR = content::kExtraDamageTextTemplate;
    spawner->pointTextExtraAttackSpeed_TR = content::kExtraAttackSpeedTextTemplate;
    spawner->deadParticle_TR = content::kDeadParticleTemplate;
    spawner->healthParticle_TR = content::kHealthParticleTemplate;
    spawner->snowStorm_TR = content::kSnowStormTemplate;
    managers->AddComponent<TargetDetectManager>();
    BuildBoundary(world);

    MoneyManager* money = world.FindObjectOfType<MoneyManager>(true);
    if (!money) {
        engine::Log::Error("spawn service: the scene has no money manager to hook up");
        return;
    }
    money->banknotePrefabForEnemy = content::kEnemyBanknoteTemplate;
    money->banknotePrefab = content::kRewardBanknoteTemplate;
    money->spawnMoneyPrefab = content::kGoldBanknoteTemplate;
    money->energyPrefab = content::kEnergyTemplate;
    money->starPrefab = content::kStarTemplate;
    if (GameObject* camera = FindNamed(world, "Battle Camera")) money->mainCamera = camera->GetComponent<engine::Camera>();
    if (GameObject* icon = FindNamed(world, "MoneyPanelIcon")) {
        money->moneyUI_Target_TR = &icon->transform();
        money->moneyUI_Target_For_Enemy_TR = &icon->transform();
    }
    if (GameObject* icon = FindNamed(world, "StarPanelIcon")) money->starUI_Target_TR = &icon->transform();
    if (hudCanvas) {
        // The wave reward starts a little above the screen's centre, the star reward on the end
        // panels' reward star.
        money->moneySpawnPosRECT = &ui::Node(world, "MoneyRewardAnchor", hudCanvas,
                                             ui::At({0.5f, 0.5f}, {0.0f, 200.0f}, {10.0f, 10.0f}))->transform();
        money->starSpawnPosRECT = &ui::Node(world, "StarRewardAnchor", hudCanvas,
                                            ui::At({0.5f, 0.5f}, {-150.0f, 60.0f}, {10.0f, 10.0f}))->transform();
    }
}

}  // namespace scenes

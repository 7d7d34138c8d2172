/*
 * Turns each reward into a loop of spawn calls, one per pickup, all from the same start point. The
 * create methods get the spawn service through Spawner, which filters out empty rewards, and
 * differ in template, HUD target and start point. HUD anchors become world points in UIPosToWorld,
 * which relies on FlightCamera and ProjectionDepth.
 */
#include "flow/MoneyManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "weapons/BulletSpawnManager.h"

namespace {
// glm takes w first, so this is the identity rotation.
const glm::quat kNoRotation(1, 0, 0, 0);
}  // namespace

const engine::Camera* MoneyManager::FlightCamera() {
    if (const MoneyManager* manager = Instance)
        if (const engine::Camera* camera = manager->mainCamera.Get()) return camera;
    return engine::Camera::main();
}

float MoneyManager::ProjectionDepth(const engine::Camera& camera) {
    // The field of view is in degrees and must lie between 0 and 180, both excluded. At 90 the
    // depth is 10, at 60 about 17.3; either way the view is 20 world units high at that depth, so
    // the angle does not change the scale there.
    return 10.0f / std::tan(camera.fieldOfView * 0.5f * engine::mathf::kDegToRad);
}

glm::vec3 MoneyManager::UIPosToWorld(const engine::Transform* rect, glm::vec3 fallback) {
    const engine::Camera* camera = FlightCamera();
    if (!rect || !camera) return fallback;
    const auto* ui = dynamic_cast<const engine::RectTransform*>(rect);
    // A RectTransform supplies its own screen point; another transform is projected from its world
    // position, keeping only x and y. The depth comes from ProjectionDepth in both cases.
    const glm::vec2 screen = ui ? ui->screenPoint(camera) : glm::vec2(camera->WorldToScreenPoint(rect->position()));
    return camera->ScreenToWorldPoint({screen, ProjectionDepth(*camera)});
}

BulletSpawnManager* MoneyManager::Spawner(int count) {
    // Checked before the service lookup, so an empty reward never logs the error.
    if (count <= 0) return nullptr;
    BulletSpawnManager* spawner = BulletSpawnManager::Instance;
    if (!spawner && !missingSpawnerLogged_)
        engine::Log::Error("money manager: no spawn service in the scene; rewards are not paid");
    // Once set, the flag stays set, which limits the error to one per manager object.
    missingSpawnerLogged_ = missingSpawnerLogged_ || !spawner;
    return spawner;
}

// The total paid is count times value: 5 banknotes of 10 make 50. The final true marks the money
// as credited, unlike in WeaponUpgradeMoneyCreate.
void MoneyManager::MoneyCreate(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                               bool scaleActive) {
    BulletSpawnManager* spawner = Spawner(moneyCount);
    for (int i = 0; spawner && i < moneyCount; ++i)
        spawner->MoneySpawn(banknotePrefab, position, kNoRotation, moneyUI_Target_TR, banknoteValue, shakeActive,
                            scaleActive, true);
}

void MoneyManager::MoneyCreateUIPosToWorld(int moneyCount, int banknoteValue, bool shakeActive, bool scaleActive) {
    // Spares the projection for an empty reward; MoneyCreate would spawn nothing anyway.
    if (moneyCount <= 0) return;
    MoneyCreate(UIPosToWorld(moneySpawnPosRECT), moneyCount, banknoteValue, shakeActive, scaleActive);
}

void MoneyManager::MoneyCreateWorld(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                                    bool scaleActive) {
    BulletSpawnManager* spawner = Spawner(moneyCount);
    for (int i = 0; spawner && i < moneyCount; ++i)
        spawner->MoneySpawn(banknotePrefabForEnemy, position, kNoRotation, moneyUI_Target_For_Enemy_TR,
                            banknoteValue, shakeActive, scaleActive, true);
}

void MoneyManager::SpawnMoneyCreate(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                                    bool scaleActive) {
    BulletSpawnManager* spawner = Spawner(moneyCount);
    for (int i = 0; spawner && i < moneyCount; ++i)
        spawner->MoneySpawn(spawnMoneyPrefab, position, kNoRotation, moneyUI_Target_For_Enemy_TR, banknoteValue,
                            shakeActive, scaleActive, true);
}

void MoneyManager::WeaponUpgradeMoneyCreate(engine::Transform* spawnPosTR, int banknoteValue,
                                            engine::Transform* targetTR) {
    // The count of 1 passes Spawner's check, leaving just the lookup. The final false keeps this
    // banknote from being credited.
    if (BulletSpawnManager* spawner = Spawner(1))
        spawner->MoneySpawn(banknotePrefab, UIPosToWorld(spawnPosTR), kNoRotation, targetTR, banknoteValue, true,
                            false, false);
}

void MoneyManager::EnergyCreateWorld(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                                     bool scaleActive) {
    BulletSpawnManager* spawner = Spawner(moneyCount);
    for (int i = 0; spawner && i < moneyCount; ++i)
        spawner->EnergySpawn(energyPrefab, position, kNoRotation, energyUI_Target_TR, banknoteValue, shakeActive,
                             scaleActive);
}

void MoneyManager::StarCreateUIPosToWorld(int moneyCount, int banknoteValue, bool shakeActive) {
    BulletSpawnManager* spawner = Spawner(moneyCount);
    if (!spawner) return;
    // Projected once, after the service check, so all stars of a reward share one start point.
    const glm::vec3 start = UIPosToWorld(starSpawnPosRECT);
    for (int i = 0; i < moneyCount; ++i)
        spawner->StarSpawn(starPrefab, start, kNoRotation, starUI_Target_TR, banknoteValue, shakeActive);
}

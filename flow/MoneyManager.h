#pragma once
// Turns reward requests into pickups that fly to the HUD: a reward of n becomes n pooled pickups
// (banknotes, energy points or stars) from one start point, each worth the given value, taken
// through the spawn service. A start point is a world position or a HUD anchor; an anchor, like
// every HUD target, is projected through the flight camera at depth 10 / tan(half its vertical
// field of view). A count of 0 or less creates nothing.

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "flow/Singleton.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class BulletSpawnManager;

class MoneyManager : public Singleton<MoneyManager> {
public:
    engine::Template banknotePrefabForEnemy;  ///< banknote dropped by enemies and earner soldiers
    engine::Template banknotePrefab;          ///< banknote of the other money rewards
    engine::Template spawnMoneyPrefab;        ///< banknote of collected gold pickups
    engine::Template energyPrefab;            ///< energy pickup
    engine::Template starPrefab;              ///< star pickup
    engine::Handle<engine::Transform> moneyUI_Target_TR;            ///< HUD target of banknotePrefab money
    engine::Handle<engine::Transform> moneyUI_Target_For_Enemy_TR;  ///< HUD target of enemy and gold money
    engine::Handle<engine::Transform> starUI_Target_TR;             ///< HUD target of stars
    engine::Handle<engine::Transform> energyUI_Target_TR;           ///< HUD target of energy
    engine::Handle<engine::Transform> moneySpawnPosRECT;            ///< HUD anchor of the wave reward
    engine::Handle<engine::Transform> starSpawnPosRECT;             ///< HUD anchor of the star reward
    /// The camera pickups are projected through and fly in (the scene's main camera of the field).
    engine::Handle<engine::Camera> mainCamera;

    /// Money at a world position (gold lob, hand item sold); credited on arrival.
    void MoneyCreate(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive, bool scaleActive);
    /// The wave reward from its HUD anchor; credited on arrival.
    void MoneyCreateUIPosToWorld(int moneyCount, int banknoteValue, bool shakeActive, bool scaleActive);
    /// Money dropped at a world position by enemies and earner soldiers; credited on arrival.
    void MoneyCreateWorld(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                          bool scaleActive);
    /// Money of a collected gold pickup; credited on arrival.
    void SpawnMoneyCreate(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                          bool scaleActive);
    /// One banknote from a HUD rectangle to another, for show: credits nothing.
    void WeaponUpgradeMoneyCreate(engine::Transform* spawnPosTR, int banknoteValue, engine::Transform* targetTR);
    /// Energy dropped at a world position; credited on arrival.
    void EnergyCreateWorld(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                           bool scaleActive);
    /// The star reward from its HUD anchor; credited when each star starts to fly.
    void StarCreateUIPosToWorld(int moneyCount, int banknoteValue, bool shakeActive);

    /// The world point of a HUD rectangle (or any transform) seen through the flight camera;
    /// `fallback` without the rectangle or a camera.
    static glm::vec3 UIPosToWorld(const engine::Transform* rect, glm::vec3 fallback = glm::vec3(0.0f));
    /// The scene's flight camera: mainCamera, else the engine's main camera (nullptr without one).
    static const engine::Camera* FlightCamera();
    /// Depth in front of `camera` at which HUD points become world points: 10 / tan(fov / 2).
    static float ProjectionDepth(const engine::Camera& camera);

private:
    /// The spawn service for a reward of `count` pickups; nullptr (logged once) when there is none.
    BulletSpawnManager* Spawner(int count);
    bool missingSpawnerLogged_ = false;
};

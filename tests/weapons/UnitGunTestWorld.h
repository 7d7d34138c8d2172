#pragma once
// Set-up of the unit, enemy and boss gun tests and their projectiles' tests: the weapons fixture
// with a spawn service that records every projectile operation (and still launches it), soldiers
// from their templates standing on the registry's list, a base with its wall and aim point, and
// guns of any class with their launch point on themselves.

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/units/SoldierTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "units/EnemySpawners.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "units/Soldier.h"
#include "units/SoldierHealthController.h"

namespace unitguntest {

using weaponstest::kFrame;

/// One projectile operation the spawn service was asked for.
struct ShotRecord {
    std::string op;                     ///< the operation's name, e.g. "SpawnCatapult"
    std::string projectile;             ///< the template handed in
    glm::vec3 at{0.0f};                 ///< where the projectile was taken
    glm::vec3 attackPos{0.0f};          ///< the attack position (ball-flight operations)
    engine::Transform* target = nullptr;
    float speed = 0.0f, spin = 0.0f, damage = 0.0f, range = 0.0f, radius = 0.0f;
    bool flag = false;                  ///< the ice flag or the wall flag
    uint64_t frame = 0;                 ///< the frame it was asked in
};

class RecordingSpawner : public BulletSpawnManager {
public:
    void SpawnCatapult(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                       glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg, float attackRange,
                       float explosionRadius, float curveFactor, float _damageFactor, bool iceActive) override {
        Record({"SpawnCatapult", projectileTR.name, firstCreatePos, pos, targetTr, speed, rotSpeed, dmg, attackRange,
                explosionRadius, iceActive});
        BulletSpawnManager::SpawnCatapult(gun, projectileTR, firstCreatePos, pos, rot, targetTr, speed, rotSpeed, dmg,
                                          attackRange, explosionRadius, curveFactor, _damageFactor, iceActive);
    }
    void SpawnEnemyGun(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                       glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg, float attackRange,
                       float explosionRadius, float curveFactor, float _damageFactor, bool wallAttack) override {
        Record({"SpawnEnemyGun", projectileTR.name, firstCreatePos, pos, targetTr, speed, rotSpeed, dmg, attackRange,
                explosionRadius, wallAttack});
        BulletSpawnManager::SpawnEnemyGun(gun, projectileTR, firstCreatePos, pos, rot, targetTr, speed, rotSpeed, dmg,
                                          attackRange, explosionRadius, curveFactor, _damageFactor, wallAttack);
    }
    void SpawnEnemyProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                              Transform* targetTr, float speed, float rotSpeed, float dmg,
                              float explosionRadius) override {
        Record({"SpawnEnemyProjectile", projectileTR.name, pos, pos, targetTr, speed, rotSpeed, dmg, 0.0f,
                explosionRadius, false});
        BulletSpawnManager::SpawnEnemyProjectile(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg,
                                                 explosionRadius);
    }
    void SpawnBossProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                             Transform* targetTr, float speed, float rotSpeed, float dmg) override {
        Record({"SpawnBossProjectile", projectileTR.name, pos, pos, targetTr, speed, rotSpeed, dmg, 0.0f, 0.0f, false});
        BulletSpawnManager::SpawnBossProjectile(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg);
    }

    void DamagePointSpawn(glm::vec3 pos, int damageValue, bool criticalActive, bool isEnemy) override {
        numbers.push_back({pos, damageValue, criticalActive});
        BulletSpawnManager::DamagePointSpawn(pos, damageValue, criticalActive, isEnemy);
    }

    std::vector<ShotRecord> launches;
    struct Number {
        glm::vec3 at;
        int value;
        bool critical;
    };
    std::vector<Number> numbers;  ///< damage numbers asked for

private:
    void Record(ShotRecord launch) {
        launch.frame = world().time().frameCount;
        launches.push_back(std::move(launch));
    }
};

class UnitGunTestWorld : public weaponstest::WeaponsTestWorld {
protected:
    void SetUp() override {
        WeaponsTestWorld::SetUp();
        // The recording service is made last, so it is the one the guns reach.
        recorder = world->CreateObject("RecordingSpawnService")->AddComponent<RecordingSpawner>();
        content::UseEffectTemplates(*recorder);
        spawner = recorder;
        OpenGate();
    }

    /// A gun of class T at `position`, its launch point on itself.
    template <class T> T* Gun(glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject* object = world->CreateObject("Gun");
        object->transform().SetPosition(position);
        T* gun = object->AddComponent<T>();
        gun->projectileSpawnPosTR = &object->transform();
        return gun;
    }

    /// A soldier of `type` from its field template at `position`, listed on the registry, standing.
    Soldier* ListedSoldier(glm::vec3 position, SpawnerType type = SpawnerType::SoldierStandard, float health = 100.0f) {
        engine::GameObject* made = world->Instantiate(SoldierTemplateName(type, 0, true), position);
        Soldier* soldier = made->GetComponent<Soldier>();
        soldier->maxHealth = health;
        soldier->soldierHealthController->HealthInit(health);
        registry->soldierList.emplace_back(soldier);
        return soldier;
    }
    static float HealthOf(const Soldier* soldier) { return soldier->soldierHealthController->currentHealth; }
    using WeaponsTestWorld::HealthOf;

    /// A base at `position` with the wall's health and an aim point at `aim`.
    PlayerController* WallAt(glm::vec3 position, glm::vec3 aim, float health = 100.0f) {
        MakeBase(health);
        base->transform().SetPosition(position);
        engine::GameObject* point = world->CreateObject("WallAimPoint");
        point->transform().SetPosition(aim);
        base->projectileTargetTR = &point->transform();
        wall->TotalHealthInitialize();
        return base;
    }

    /// A field camera turned a quarter, as the battlefield's: screen up is world +x, screen right
    /// world -y (rules measured along the field follow it).
    void TurnFieldCamera() {
        EnemySpawners* fieldSpawner = MakeSpawner(1);
        engine::GameObject* view = world->CreateObject("FieldCamera");
        view->transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
        fieldSpawner->cam = view->AddComponent<engine::Camera>();
    }

    /// The pooled object has gone back to the pool.
    static bool Returned(const engine::Component* pooled) { return !pooled->gameObject().activeSelf(); }
    /// Frames until `pooled` is back in the pool (at most 10 s), with its position on the frame
    /// before; every position on the way must be a finite point.
    int FramesUntilBack(const engine::Component* pooled, glm::vec3* lastPosition = nullptr) {
        int frames = 0;
        while (!Returned(pooled) && frames < 600) {
            if (lastPosition) *lastPosition = pooled->transform().position();
            Frames(1);
            ++frames;
            const glm::vec3 at = pooled->transform().position();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        }
        return frames;
    }

    RecordingSpawner* recorder = nullptr;
};

}  // namespace unitguntest

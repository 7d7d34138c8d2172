#pragma once
// Shared set-up of the weapon tests: the battle-unit fixture with a battle registry and a spawn
// service using the game's floating texts, particles and pickups, a gun that records its
// triggers, and two test bolts of the direct-flight family (one that hits by contact).

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/Pool.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/AIHealthController.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/DirectFlightProjectile.h"
#include "weapons/GunSystem.h"

namespace weaponstest {

using gametest::kFrame;

/// A direct-flight bolt with a trigger sphere, a kinematic body and an explosion sphere child.
inline constexpr const char* kBolt = "test.weapons.Bolt";
/// The same bolt with contact hits on (bulletCollisionDetect) and a contact radius of 0.3.
inline constexpr const char* kContactBolt = "test.weapons.ContactBolt";
/// An object that carries no projectile.
inline constexpr const char* kNotAProjectile = "test.weapons.Plain";

/// A gun that records every trigger (cooldown, launch point).
class RecordingGun : public GunSystem {
public:
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override { shots.emplace_back(cooldown, spawnPos); }
    std::vector<std::pair<float, glm::vec3>> shots;
};

class WeaponsTestWorld : public unitstest::UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        registry = MakeRegistry();
        spawner = world->CreateObject("SpawnService")->AddComponent<BulletSpawnManager>();
        content::UseEffectTemplates(*spawner);
        Frames(1);
    }

    /// A listed enemy standing still at `position` with `health`.
    Enemy* Standing(glm::vec3 position, float health = 100.0f) {
        Enemy* enemy = MakeEnemy(position, health);
        enemy->byBoss = true;
        enemy->GetComponent<AIHealthController>()->currentHealth = health;
        registry->AddEnemyList(enemy);
        return enemy;
    }
    static float HealthOf(const Enemy* enemy) { return enemy->GetComponent<AIHealthController>()->currentHealth; }

    /// A gun at `position` with its launch point on itself.
    RecordingGun* MakeGun(glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject* object = world->CreateObject("Gun");
        object->transform().SetPosition(position);
        auto* gun = object->AddComponent<RecordingGun>();
        gun->projectileSpawnPosTR = &object->transform();
        return gun;
    }

    /// A bolt shot at `target` from `from` through the spawn service.
    DirectFlightProjectile* Shoot(engine::Transform* target, glm::vec3 from, float damage, float speed = 2.0f,
                                  float range = 4.0f, const char* bolt = kBolt) {
        spawner->SpawnCrossBow(nullptr, bolt, from, glm::quat(1, 0, 0, 0), target, speed, 0.0f, damage, range, 1.0f);
        return LastTaken<DirectFlightProjectile>();
    }

    /// The component T of the object the pool handed out last.
    template <class T> T* LastTaken() const {
        T* found = nullptr;
        for (engine::GameObject* object : world->Objects())
            if (engine::Pool::Get().IsSpawned(object))
                if (T* component = object->GetComponent<T>()) found = component;
        return found;
    }
    /// Objects the pool has handed out and not taken back that carry T.
    template <class T> int LiveCount() const {
        int count = 0;
        for (engine::GameObject* object : world->Objects())
            if (engine::Pool::Get().IsSpawned(object) && object->GetComponent<T>()) ++count;
        return count;
    }

    PlayerManager* registry = nullptr;
    BulletSpawnManager* spawner = nullptr;
};

}  // namespace weaponstest

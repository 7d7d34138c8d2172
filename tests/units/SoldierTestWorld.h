#pragma once
// Set-up of the soldier tests: a registry with the board's tables, a base with the soldiers'
// anchors, the battle gate open, and builders for soldiers from their templates and for enemies
// that stand where they are put.

#include <functional>
#include <string>

#include "board/SpawnersData.h"
#include "content/units/SoldierTemplates.h"
#include "engine/core/GameObject.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/AIHealthController.h"
#include "units/AIMoving.h"
#include "units/Soldier.h"
#include "units/SoldierHealthController.h"

namespace unitstest {

class SoldierTestWorld : public UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        registry = MakeRegistry();
        registry->_spawnersData = &tables;
        MakeBase(100000.0f);
        lastTarget = Anchor("SoldierLastTarget", {2.0f, 0.0f, 0.0f});
        base->soldierLastTargetTR = lastTarget;
        base->soldierShamanTargetTR = Anchor("SoldierShamanTarget", {-3.0f, 0.0f, 0.0f});
        OpenGate();
    }

    engine::Transform* Anchor(const std::string& name, glm::vec3 position) {
        engine::GameObject* object = world->CreateObject(name);
        object->transform().SetPosition(position);
        return &object->transform();
    }

    /// A field soldier of `type` from its template at `position`.
    Soldier* MakeSoldier(SpawnerType type, glm::vec3 position, int level = 0, bool onField = true) {
        engine::GameObject* made = world->Instantiate(SoldierTemplateName(type, level, onField), position);
        return made ? made->GetComponent<Soldier>() : nullptr;
    }

    /// Sends a soldier onto the field from where it stands (its first anchor is under its feet).
    Soldier* Fielded(Soldier* soldier) {
        soldier->GoStart(Anchor("Anchor", soldier->transform().position()), false);
        return soldier;
    }

    /// A listed enemy that stands still at `position`.
    Enemy* StandingEnemy(glm::vec3 position, float health = 1000.0f) {
        Enemy* enemy = MakeEnemy(position, health);
        enemy->byBoss = true;
        enemy->GetComponent<AIHealthController>()->currentHealth = health;  // as its start will
        registry->AddEnemyList(enemy);
        return enemy;
    }

    static float HealthOf(const Enemy* enemy) { return enemy->GetComponent<AIHealthController>()->currentHealth; }

    /// Steps frames until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    SpawnersData tables;
    PlayerManager* registry = nullptr;
    engine::Transform* lastTarget = nullptr;
};

}  // namespace unitstest

/*
 * Turns a row of the soldier table into a stream of soldiers. ReadTable copies the numbers for the
 * spawner's level into its fields, and CreateSoldier hands them to each soldier it makes, so a
 * change to the fields affects later soldiers and not those already created. SpawnLoop repeats
 * this until spawnActive is cleared.
 */
#include "board/FurnitureSpawner.h"

#include "board/Items.h"
#include "board/SpawnersData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "flow/Globals.h"
#include "units/PlayerManager.h"
#include "units/Soldier.h"

bool FurnitureSpawner::ReadTable() {
    const SpawnersData* data = PlayerManager::Instance ? PlayerManager::Instance->_spawnersData : nullptr;
    if (!data) return false;
    const std::vector<SpawnerStruct>* table = data->SoldierTable(_typeSpawner);
    // The fields keep their present values in this case, and the read still counts as successful.
    if (!table) return true;  // a kind outside the soldier tables reads nothing
    const SpawnerStruct* found = LevelRow(*table, spawnerLevel, "soldier table");
    if (!found) return false;
    const SpawnerStruct& row = *found;
    spawnCooldown = row.spawnCooldown;
    soldierAttackSpeed = row.attackSpeed;
    soldierDamage = float(row.attackDamage);
    rangeDistance = row.rangeDistance;
    moveSpeed = row.moveSpeed;
    maxHealth = row.maxHealth;
    expRadius = row.expRadius;
    multiBulletCount = row.multiBulletCount;
    return true;
}

void FurnitureSpawner::SpawnStart() {
    spawnActive = true;
    StopRoutine(loop_);
    loop_ = StartRoutine(SpawnLoop());
}

engine::Routine FurnitureSpawner::SpawnLoop() {
    while (spawnActive) {
        CreateSoldier();
        PopItem();
        LightItem();
        // Comes on top of the cooldown, so two soldiers are at least 0.4 s apart.
        co_await engine::WaitForSeconds(0.4);
        co_await Cooldown();
    }
    SetFill(0.0f);
}

void FurnitureSpawner::CreateSoldier() {
    const float r = world().random().Range(-0.2f, 0.2f);
    engine::GameObject* made = world().Instantiate(_soldierPrefab, transform().position() + glm::vec3(r, 0.0f, 0.0f));
    Soldier* soldier = made ? made->GetComponent<Soldier>() : nullptr;
    if (!soldier) return;
    const float v = world().random().Range(-0.25f, 0.25f);
    // Normalising keeps the push at 250 whatever the sideways slant, so v changes the direction
    // alone.
    if (engine::Rigidbody2D* body = soldier->_rigidbody.Get())
        body->AddForce(250.0f * engine::mathf::Normalized(glm::vec2(v, -1.0f)));
    soldier->item = _item;
    if (PlayerManager* registry = PlayerManager::Instance) registry->soldierFurnList.emplace_back(soldier);
    soldier->_attackSpeed = soldierAttackSpeed;
    // damageAbility is a percentage: 20 with a soldierDamage of 10 gives 12.
    soldier->baseDamage = soldierDamage + Globals::damageAbility * soldierDamage / 100.0f;
    soldier->rangeDistance = rangeDistance;
    soldier->moveSpeed = moveSpeed;
    soldier->maxHealth = maxHealth;
    soldier->expRadius = expRadius;
    soldier->multiBulletCount = multiBulletCount;
}

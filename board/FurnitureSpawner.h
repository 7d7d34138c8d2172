#pragma once
// The soldier spawner of one merge level of a soldier item: during a battle it drops a soldier
// above the board, pops its item, and waits out its cooldown, again and again.

#include "board/ItemBehaviour.h"
#include "board/SpawnerType.h"
#include "engine/core/Registry.h"

class FurnitureSpawner : public ItemBehaviour {
public:
    SpawnerType _typeSpawner = SpawnerType::SoldierStandard;  ///< the soldier kind; picks its table
    engine::Template _soldierPrefab;  ///< the soldier created
    float soldierAttackSpeed = 1.0f;  ///< attacks per second of the soldiers created
    float soldierDamage = 1.0f;       ///< base damage before the permanent damage skill
    float rangeDistance = 1.0f;       ///< attack range, units
    float moveSpeed = 1.0f;           ///< walk speed, units per second
    float maxHealth = 1.0f;           ///< maximum health
    float expRadius = 1.0f;           ///< area radius, units
    int multiBulletCount = 0;         ///< bullets per shot

    /// Starts the spawn loop; a loop already running is replaced, so one spawner never runs two.
    void SpawnStart() override;
    /// Creates one soldier above the spawner with this level's numbers.
    void CreateSoldier();

protected:
    bool ReadTable() override;

private:
    engine::Routine SpawnLoop();
    engine::RoutineHandle loop_;
};

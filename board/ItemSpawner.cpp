/*
 * Runs the spawning loop for as long as a battle lasts, hands out spawn points in rotation and
 * counts the products that still exist.
 */
#include "board/ItemSpawner.h"

#include <algorithm>

#include "flow/Globals.h"

void ItemSpawner::SpawnStart() { StartRoutine(SpawnLoop()); }

engine::Routine ItemSpawner::SpawnLoop() {
    while (Globals::gameActive2) {
        for (int i = 0; i < spawnCountPerSpawn; ++i) SpawnSpesific();
        co_await engine::WaitForSeconds(spawnCooldown);
    }
    spawnPosList.clear();
    nextSpawnPos_ = 0;
}

SpawnPos* ItemSpawner::NextSpawnPos() {
    // Makes at most one full turn over the list: destroyed points are passed over, and an empty
    // list never reaches the modulo.
    for (std::size_t tried = 0; tried < spawnPosList.size(); ++tried) {
        SpawnPos* point = spawnPosList[nextSpawnPos_ % spawnPosList.size()].Get();
        nextSpawnPos_ = (nextSpawnPos_ + 1) % spawnPosList.size();
        if (point) return point;
    }
    return nullptr;
}

std::size_t ItemSpawner::LiveProducts() {
    products_.erase(std::remove_if(products_.begin(), products_.end(),
                                   [](const engine::Handle<engine::GameObject>& made) { return !made.Get(); }),
                    products_.end());
    return products_.size();
}

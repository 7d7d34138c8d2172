#pragma once
// The pickup spawner of gold: each spawn step lands one on the next spawn point.

#include "board/Gold.h"
#include "board/ItemSpawner.h"

class GoldSpawner : public ItemSpawner {
public:
    engine::Template swordPrefab;  ///< the product made (a `Gold`)

    void SpawnSpesific() override { SpawnProduct<Gold>(swordPrefab); }
};

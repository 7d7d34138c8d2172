#pragma once
// The pickup spawner of food: each spawn step lands one on the next spawn point.

#include "board/Food.h"
#include "board/ItemSpawner.h"

class FoodSpawner : public ItemSpawner {
public:
    engine::Template foodPrefab;  ///< the product made (a `Food`)

    void SpawnSpesific() override { SpawnProduct<Food>(foodPrefab); }
};

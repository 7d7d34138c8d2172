#pragma once
// The pickup spawner of axes: each spawn step lands one on the next spawn point.

#include "board/Axe.h"
#include "board/ItemSpawner.h"

class AxeSpawner : public ItemSpawner {
public:
    engine::Template axePrefab;  ///< the product made (a `Axe`)

    void SpawnSpesific() override { SpawnProduct<Axe>(axePrefab); }
};

#pragma once
// The pickup spawner of elite soldiers: each spawn step lands one on the next spawn point.

#include "board/Elite.h"
#include "board/ItemSpawner.h"

class EliteSpawner : public ItemSpawner {
public:
    engine::Template elitePrefab;  ///< the product made (a `Elite`)

    void SpawnSpesific() override { SpawnProduct<Elite>(elitePrefab); }
};

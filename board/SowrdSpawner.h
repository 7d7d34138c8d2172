#pragma once
// The pickup spawner of swords: each spawn step lands one on the next spawn point.

#include "board/Sword.h"
#include "board/ItemSpawner.h"

class SowrdSpawner : public ItemSpawner {
public:
    engine::Template swordPrefab;  ///< the product made (a `Sword`)

    void SpawnSpesific() override { SpawnProduct<Sword>(swordPrefab); }
};

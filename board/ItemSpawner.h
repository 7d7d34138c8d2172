#pragma once
// Base of the pickup spawners: while a battle runs, each pass calls the kind's spawn step
// `spawnCountPerSpawn` times, then waits `spawnCooldown`; the first pass that finds the battle
// stopped empties the spawn points and ends the loop. A spawn step makes the kind's product at
// the spawner and sends it to the next spawn point in turn; with no spawn point, or with
// `productLimit` of its products still on the field, it makes nothing.

#include <cstddef>
#include <vector>

#include "board/SpawnPos.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

class Items;

class ItemSpawner : public engine::Component {
public:
    int spawnCountPerSpawn = 1;                      ///< spawn steps per pass
    float spawnCooldown = 1.0f;                      ///< seconds between passes
    engine::Handle<Items> _item;                     ///< the board item that carries the spawner
    std::vector<engine::Handle<SpawnPos>> spawnPosList;  ///< spawn points; emptied when spawning ends
    int productLimit = 0;  ///< most of its products on the field at once (a step beyond makes none); 0: no limit

    /// Starts the spawning loop.
    void SpawnStart();
    /// Does nothing.
    void SpawnPosInit() {}
    /// One spawn step.
    virtual void SpawnSpesific() = 0;

protected:
    /// Makes `prefab` at the spawner and sends its `Product` to the next spawn point in turn;
    /// nullptr when there is no spawn point or the template makes no such product.
    template <class Product>
    Product* SpawnProduct(const engine::Template& prefab) {
        if (productLimit > 0 && LiveProducts() >= std::size_t(productLimit)) return nullptr;
        SpawnPos* point = NextSpawnPos();
        if (!point || !prefab.valid()) return nullptr;
        engine::GameObject* made = world().Instantiate(prefab, transform().position());
        Product* product = made ? made->GetComponent<Product>() : nullptr;
        if (product) {
            product->MovePos(point);
            products_.emplace_back(made);
        }
        return product;
    }

private:
    engine::Routine SpawnLoop();
    SpawnPos* NextSpawnPos();
    /// Products made that still exist (the others are forgotten).
    std::size_t LiveProducts();
    std::size_t nextSpawnPos_ = 0;
    std::vector<engine::Handle<engine::GameObject>> products_;
};

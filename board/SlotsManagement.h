#pragma once
// The merge board's manager (stub: the merge board completes this class). Holds the placed-item
// registries and the calls the game flow and the battle registry make at battle start and stop
// and after every money change. The price check and the start and stop are virtual so tests can
// observe them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "flow/Singleton.h"

class Items;

class SlotsManagement : public Singleton<SlotsManagement> {
public:
    /// Every placed board item, in placing order.
    std::vector<engine::Handle<Items>> allItemSlot;
    /// Placed soldier spawners.
    std::vector<engine::Handle<Items>> soldierSpawnerItems;
    /// A soldier spawner is placed on the board.
    bool areThereSoldierSpawner = false;
    /// A soldier item stands on a spawner cell (the ROLL button needs one).
    bool _soldierActive = false;

    /// Starts every placed item for a battle.
    virtual void AllItemStarter();
    /// Stops every placed item (wave end, win, fail).
    virtual void AllItemStop();
    /// Recolours every shop offer's price for the current money.
    virtual void CheckEnoughAllItems();
    /// Lowers the board panel after the soldiers were cleared.
    virtual void DownPanel();
};

#pragma once
// The weapon spawner of one merge level of a weapon item: at battle start it arms its item;
// after each strike of the item it runs one cooldown and arms it again.

#include "board/ItemBehaviour.h"
#include "board/ItemTypes.h"

class WeaponSpawner : public ItemBehaviour {
public:
    ItemTypes itemType = ItemTypes::ArrowRain;  ///< which weapon table to read

    void SpawnStart() override;
    /// One cooldown after the item struck; re-arms it 0.25 s after the cooldown.
    void Spawn();

protected:
    bool ReadTable() override;
};

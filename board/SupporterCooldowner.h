#pragma once
// The booster cooldowner of one merge level of a booster item: at battle start it arms its item;
// after each trigger of the item it runs one cooldown and arms it again.

#include "board/ItemBehaviour.h"
#include "board/ItemTypes.h"

namespace engine {
class Text;
}  // namespace engine

class SupporterCooldowner : public ItemBehaviour {
public:
    ItemTypes itemType = ItemTypes::HealthBooster;  ///< which booster table to read
    engine::Handle<engine::Text> countText;         ///< a multiplier's clone count, "+N"

    void SpawnStart() override;
    /// One cooldown after the item fired; re-arms it 0.15 s after the cooldown.
    void Spawn();

protected:
    bool ReadTable() override;
};

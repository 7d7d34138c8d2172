#pragma once
// Base of the per-level behaviour objects of a board item (soldier spawner, booster cooldowner,
// weapon spawner): the item it belongs to, its level, its run flag, its cooldown and the
// draining fill image. Each kind reads its own table at its first frame; the boosters and
// weapons run one cooldown after their item fired and then re-arm it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}  // namespace engine
class Items;

class ItemBehaviour : public engine::Component {
public:
    engine::Handle<Items> _item;               ///< the board item the object belongs to
    engine::Handle<engine::Image> fillCooldown;  ///< drains from 1 to 0 over one cooldown
    int spawnerLevel = 0;                      ///< the merge level this object stands for
    bool spawnActive = false;                  ///< between SpawnStart and SpawnStop
    float spawnCooldown = 1.0f;                ///< seconds of one cooldown, read at the first frame

    virtual void SpawnStart() = 0;
    void SpawnStop() { spawnActive = false; }

    void Start() override;

protected:
    /// Reads the object's table entry; true when it found one.
    virtual bool ReadTable() = 0;
    void SetFill(float amount) const;
    /// The item's visual of its current level pops.
    void PopItem() const;
    /// The item's "light" trigger.
    void LightItem() const;
    /// One cooldown of `spawnCooldown` seconds, draining the fill; ends early once stopped.
    engine::Routine Cooldown();
    /// One booster or weapon cooldown: pop, cooldown, light, `pause` seconds, then `*trigger`
    /// re-armed (and left off, with the fill empty, when the object was stopped meanwhile).
    engine::Routine Rearm(float pause, bool Items::*trigger);
};

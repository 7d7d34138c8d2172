#pragma once
// A crushing stone, or a snowflake's ice block: it drops from its item to the drop height, then
// rolls toward the far end of the field in ever faster, ever lower hops, spinning, until it
// reaches its goal and destroys itself. Each enemy it meets is pushed and damaged once per
// contact; the ice block freezes it instead.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class CrushingStone : public engine::Component {
public:
    bool iceActive = false;  ///< true on the ice block: contacts freeze instead of pushing and damaging
    int itemLevel = 0;       ///< merge level of the item that fired, set by the battle registry
    int _damage = 0;         ///< damage per enemy pushed, set by GoEnemy
    engine::Handle<engine::Transform> rotateTR;  ///< the visual that spins while the stone rolls

    /// Keeps `attackDamage` and starts the drop (0.5 s) and then the roll.
    virtual void GoEnemy(int attackDamage);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine DropAndRoll();
    engine::Routine Roll();
    /// Leaves the registry's stone list and destroys the object.
    void Finish();
};

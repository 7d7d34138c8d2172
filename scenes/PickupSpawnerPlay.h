#pragma once
// What makes the pickup spawners playable in their own scene: at its start the run and a battle
// are under way and every spawner starts on its spawn points. STOP ends the battle, after which
// each spawner ends at its next pass and drops its spawn points; BATTLE, which opens once every
// spawner has ended, hands them their points again and starts the next battle.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ItemSpawner;
class SpawnPos;

/// One spawner of the scene with the spawn points it gets at each battle start.
struct SpawnerRow {
    engine::Handle<ItemSpawner> spawner;
    std::vector<engine::Handle<SpawnPos>> points;
};

class PickupSpawnerPlay : public engine::Component {
public:
    std::vector<SpawnerRow> rows;                 ///< the scene's spawners
    engine::Handle<engine::Button> battleButton;  ///< STOP while the battle runs, else BATTLE
    engine::Handle<engine::Text> battleLabel;     ///< the button's caption

    void Start() override;
    void Update() override;
    /// Stops the running battle, or starts the next one.
    void ToggleBattle();

private:
    void StartBattle();
    /// True once every spawner's loop has ended (its spawn points are gone).
    bool AllEnded() const;
};

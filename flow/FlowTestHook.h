#pragma once
// The game's one test hook, not a game feature. An input script (`set Debug.clearWave 1`, `set
// Debug.fail 1`) reaches the kills and the fall of the wall through the registered shared state
// "Debug"; the component in the main scene watches the fields once a frame, puts each back to 0
// and acts only through the game's own public operations, on the paths play uses:
// - clearWave: every listed enemy takes a lethal hit through its damage interface, so it dies,
//   pays and leaves the battle registry as a killed enemy does; the registry and the spawner
//   then decide whether the wave is over.
// - fail: the wall takes one lethal hit through its health component, as from an enemy.

#include "engine/core/Component.h"

struct FlowTestHookState {
    /// 1: every enemy still listed in the battle registry is killed.
    static inline int clearWave = 0;
    /// 1: the wall takes a lethal hit and falls (the level fails).
    static inline int fail = 0;
};

class FlowTestHook : public engine::Component {
public:
    void Update() override;

private:
    void KillListedEnemies();
    void FellTheWall();
};

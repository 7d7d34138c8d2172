#pragma once
// The ball arena's own scene: the main scene's field, managers, HUD, overlay and battle base, with
// the ball arena in place of the merge board. The run's START opens the arena shop; between waves
// the shop strip's SHOP rolls new offers and BATTLE runs the arena and brings the wave; balls fire
// the gun blocks they hit at the wave's enemies. The menu stands over the field, clear of the arena.

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kArenaSceneName = "BallArena";

void BuildArenaScene(engine::World& world);

}  // namespace scenes

#pragma once
// The ball arena's own scene: the main scene's field, managers, HUD, overlay and battle base, with
// the ball arena in place of the merge board. The SHOP button opens the arena shop, BATTLE runs
// the arena and brings the wave; balls fire the gun blocks they hit at the wave's enemies.

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kArenaSceneName = "BallArena";

void BuildArenaScene(engine::World& world);

}  // namespace scenes

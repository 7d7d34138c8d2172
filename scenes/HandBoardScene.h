#pragma once
// The hand board scene: the hero's hand cells, the item creator and the buy buttons, playable on
// its own (`--scene HandBoard`).

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kHandBoardSceneName = "HandBoard";

void BuildHandBoardScene(engine::World& world);

}  // namespace scenes

#pragma once
// Builds the battle base of the main scene: the wall with its bars, the hero, lanes, spawn points,
// scene anchors, and the main menu and popups on the HUD canvas.

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace scenes {

/// Called by the main scene builder after the HUD canvas exists.
void BuildBattleBase(engine::World& world, engine::Transform* hudCanvas);

}  // namespace scenes

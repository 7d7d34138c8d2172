#pragma once
// The item stats popup of the main scene: a dimmed screen with a card showing a board item's
// icon, name, explanation, kind, merge level and cooldown, and a CLOSE button. Makes the
// scene's ItemStatsManager and wires it to them.

namespace engine {
class World;
}  // namespace engine
class ItemStatsManager;

namespace scenes {

ItemStatsManager* BuildItemStatsPopup(engine::World& world);

}  // namespace scenes

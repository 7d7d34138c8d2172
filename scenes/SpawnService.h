#pragma once
// Builds the spawn service of the main scene with its pooled templates, the target registry, the
// field's boundary that hands stray pooled objects back, and hooks the money manager up to its
// pickups, the HUD counters they fly to, the reward anchors and the field's camera.

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace scenes {

/// Called by the main scene builder once the HUD canvas, the money manager and the battlefield exist.
void BuildSpawnService(engine::World& world, engine::Transform* hudCanvas);

}  // namespace scenes

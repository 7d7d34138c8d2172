#pragma once
// The spawn service of the main scene with its pooled templates, the target registry, the field's
// boundary that hands stray pooled objects back, and the money manager hooked up to its pickups,
// the HUD counters they fly to, the reward anchors and the field's camera.

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine
class BulletSpawnManager;

namespace scenes {

struct BattleBase;
struct MainManagers;
struct TopBar;

struct SpawnService {
    engine::GameObject* root = nullptr;
    BulletSpawnManager* spawner = nullptr;
};

/// Called after the top bar and the battle base exist.
SpawnService BuildSpawnService(engine::World& world, engine::Transform* hud, const MainManagers& managers,
                               const TopBar& topBar, const BattleBase& battle);

}  // namespace scenes

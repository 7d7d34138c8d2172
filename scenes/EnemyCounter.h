#pragma once
// The HUD chip that counts the enemies left in a wave, beside the settings button. Wires the
// battle registry.

namespace engine {
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct BattleManagers;

struct EnemyCounter {
    engine::Image* chip = nullptr;   ///< hidden until a wave runs
    engine::Text* text = nullptr;
};

EnemyCounter BuildEnemyCounter(engine::World& world, engine::Transform* hud, const BattleManagers& managers);

}  // namespace scenes

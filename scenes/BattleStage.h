#pragma once
// The battlefield's root "BattleField" with its own camera (drawn over the main camera without
// clearing), the faint lane marks and the spawn gates at the lanes' top ends.

namespace engine {
class Camera;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct BattleStage {
    engine::GameObject* root = nullptr;
    engine::Transform* rootTR = nullptr;   ///< parent of every battle piece
    engine::Camera* camera = nullptr;
};

BattleStage BuildBattleStage(engine::World& world);

}  // namespace scenes

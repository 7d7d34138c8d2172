#pragma once
// The main scene's camera and the field's look under it: the two battlefield grounds (one for the
// first level, one for the others) and the board area below them.

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace scenes {

struct MainField {
    engine::Camera* camera = nullptr;
    engine::GameObject* tutorialGround = nullptr;  ///< shown on the first level
    engine::GameObject* levelGround = nullptr;     ///< shown on the others (starts hidden)
    engine::GameObject* boardArea = nullptr;       ///< the board's backdrop, below the field
};

MainField BuildMainField(engine::World& world);

}  // namespace scenes

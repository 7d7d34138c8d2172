#pragma once
// The main scene's camera manager (the main camera, which is also the one board items are
// dragged through, its up and down positions, and the directional light) and the development
// glide of key P, which moves the main camera up over 2 s while a marker crosses the field.

namespace engine {
class Camera;
class World;
}  // namespace engine
class CameraManager;
class CameraPosSetterManager;

namespace scenes {

struct SceneCameras {
    CameraManager* cameras = nullptr;
    CameraPosSetterManager* glide = nullptr;
};

/// `mainCamera` draws the board and the field's ground.
SceneCameras BuildSceneCameras(engine::World& world, engine::Camera* mainCamera);

}  // namespace scenes

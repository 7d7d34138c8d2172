#pragma once
// The scene's cameras and directional light for other parts.

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class CameraManager : public Singleton<CameraManager> {
public:
    engine::Handle<engine::Camera> mainCamera;          ///< the main camera; reward pickups project through it
    engine::Handle<engine::GameObject> playerCamera;    ///< the follow camera's rig (read by nothing)
    engine::Handle<engine::Transform> directionLightTR; ///< the directional light; shadows follow its direction
    engine::Handle<engine::Transform> cameraUpPos;      ///< upper position of draggableCam
    engine::Handle<engine::Transform> cameraDownPos;    ///< lower position of draggableCam
    engine::Handle<engine::Camera> draggableCam;        ///< camera through which board objects are picked and dragged
    engine::Handle<engine::Camera> buildingCam;         ///< read by nothing
};

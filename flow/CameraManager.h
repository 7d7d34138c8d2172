#pragma once
// The scene's cameras and directional light for other parts. It slides the camera through which
// board objects are picked and dragged between an up and a down position, and each slide first
// swaps the second and third overlay cameras of the main camera's stack, so up and down
// alternate them.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class CameraManager : public Singleton<CameraManager> {
public:
    /// Rate of a slide's counter, per second (a slide lasts 0.5 s).
    static constexpr float kSlideSpeed = 2.0f;

    engine::Handle<engine::Camera> mainCamera;          ///< the main camera; reward pickups project through it
    engine::Handle<engine::GameObject> playerCamera;    ///< the follow camera's rig (read by nothing)
    engine::Handle<engine::Transform> directionLightTR; ///< the directional light; shadows follow its direction
    engine::Handle<engine::Transform> cameraUpPos;      ///< upper position of draggableCam
    engine::Handle<engine::Transform> cameraDownPos;    ///< lower position of draggableCam
    engine::Handle<engine::Camera> draggableCam;        ///< camera through which board objects are picked and dragged
    engine::Handle<engine::Camera> buildingCam;         ///< read by nothing

    /// Swaps the stack, then slides draggableCam from cameraDownPos to cameraUpPos.
    void PuzzleCameraUp();
    /// Swaps the stack, then slides draggableCam from cameraUpPos to cameraDownPos.
    void PuzzleCameraDown();
    /// Swaps the main camera's second and third overlay cameras (logs why when it cannot).
    void CameraStackChange();

private:
    engine::Routine Slide(engine::Handle<engine::Transform> from, engine::Handle<engine::Transform> to);
};

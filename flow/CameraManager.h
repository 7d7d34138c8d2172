#pragma once
// The scene's cameras and directional light for other parts (declared with what the sprite
// shadows read).

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class CameraManager : public Singleton<CameraManager> {
public:
    engine::Handle<engine::Transform> directionLightTR;  ///< the directional light; shadows follow its direction
    engine::Handle<engine::Camera> draggableCam;         ///< camera through which arena pieces are picked and dragged
};

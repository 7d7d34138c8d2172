#pragma once
// The scene's cameras and directional light for other parts (declared with what the sprite
// shadows read).

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class Transform;
}

class CameraManager : public Singleton<CameraManager> {
public:
    engine::Handle<engine::Transform> directionLightTR;  ///< the directional light; shadows follow its direction
};

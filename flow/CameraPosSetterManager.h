#pragma once
// A development tool: key P (or CameraPosSetter) glides a camera from one point to another over
// 2 s while a marker sprite glides between its own two points, shown only during the glide.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Transform;
}

class CameraPosSetterManager : public Singleton<CameraPosSetterManager> {
public:
    /// Rate of the glide's counter, per second (a glide lasts 2 s).
    static constexpr float kGlideSpeed = 0.5f;
    /// The key that starts a glide.
    static constexpr const char* kGlideKey = "p";

    engine::Handle<engine::Transform> cameraTR;        ///< the camera to move
    engine::Handle<engine::Transform> pos_1_TR;        ///< its start
    engine::Handle<engine::Transform> pos_2_TR;        ///< its end
    engine::Handle<engine::Transform> spriteTR;        ///< the marker sprite
    engine::Handle<engine::Transform> spritePos_1_TR;  ///< the marker's start
    engine::Handle<engine::Transform> spritePos_2_TR;  ///< the marker's end

    /// Starts a glide.
    void CameraPosSetter();

    void Update() override;

private:
    engine::Routine Glide();
};

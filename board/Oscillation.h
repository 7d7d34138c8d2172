#pragma once
// A stand-alone pendulum: `swingTR` swings about z when its object moves sideways, harder when the
// motion has a vertical part, and settles back under its spring.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class Oscillation : public engine::Component {
public:
    engine::Handle<engine::Transform> swingTR;  ///< the swinging transform
    float maxSwingAngle = 30.0f;                ///< swing limit, degrees both ways
    float swingSensitivity = 50.0f;             ///< how strongly sideways motion drives the swing
    float damping = 20.0f;                      ///< spring constant pulling the swing back to 0
    float currentAngle = 0.0f;                  ///< swing angle, degrees
    float swingVelocity = 0.0f;                 ///< swing angular velocity, degrees per second
    float previousX = 0.0f;                     ///< world x of swingTR last frame
    float previousY = 0.0f;                     ///< world y of swingTR last frame

    void Start() override;
    void Update() override;
};

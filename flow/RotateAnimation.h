#pragma once
// Elastic rotation wobble about z, started every time the object is enabled. The z angle added
// to the remembered rotation tweens from firstPos to lastPos degrees, and with `loop` again
// every loopPeriod seconds. Disabling stops the loop.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

class RotateAnimation : public engine::Component {
public:
    bool loop = true;          ///< repeat the wobble every loopPeriod seconds
    float firstPos = 0.0f;     ///< z angle the wobble starts from, degrees
    float lastPos = 10.0f;     ///< z angle it settles at, degrees
    float duration = 1.0f;     ///< one wobble, scaled seconds
    float loopPeriod = 1.5f;   ///< time from one wobble's start to the next, scaled seconds
    glm::quat firstRot{1.0f, 0.0f, 0.0f, 0.0f};  ///< world rotation remembered at start

    /// Tweens the added z angle from `value` to `lastValue` degrees over `duration` seconds and
    /// returns the tween.
    engine::TweenHandle OpenScale(float value, float lastValue, float duration, engine::Ease ease);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WobbleLoop();
    void ApplyAngle(float degrees);
    engine::TweenHandle tween_;
    bool haveFirstRot_ = false;
};

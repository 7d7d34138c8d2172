#pragma once
// Shared core of the elastic vertical bobs: the local y offset tweens from firstPos to lastPos,
// and with `loop` again every loopPeriod seconds. Disabling stops the loop. The tween is bound to
// the component, so it dies with it and never writes to a freed object.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

class UpDownBob : public engine::Component {
public:
    bool loop = true;               ///< repeat the bob every loopPeriod seconds
    float firstPos = 0.0f;          ///< y offset the bob starts from, local units
    float lastPos = 0.1f;           ///< y offset it settles at, local units
    float duration = 1.0f;          ///< one bob, scaled seconds
    float loopPeriod = 1.5f;        ///< time from one bob's start to the next, scaled seconds
    glm::vec3 firstPosition{0.0f};  ///< local position remembered at creation

    /// Tweens the y offset from `value` to `lastValue` over `duration` seconds and returns the tween.
    engine::TweenHandle OpenScale(float value, float lastValue, float duration, engine::Ease ease);

    void OnCreate() override;
    void OnDisable() override;

protected:
    engine::Routine BobLoop();

private:
    void ApplyOffset(float offset);
    engine::TweenHandle tween_;
};

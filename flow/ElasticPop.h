#pragma once
// Shared core of the elastic scale pops: the scale tweens from one factor of the scale
// remembered at creation to another. Each pop is a tween of its own (a pop started while another
// runs writes after it every frame). The tweens are bound to the component, so they die with it
// and never write to a freed object.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

class ElasticPop : public engine::Component {
public:
    float firstSize = 0.5f;      ///< factor of firstScale the pop starts from
    float lastSize = 1.0f;       ///< factor of firstScale the pop settles at
    float duration = 0.6f;       ///< pop length, scaled seconds
    glm::vec3 firstScale{1.0f};  ///< local scale remembered at creation

    /// Pops with the component's own values (elastic-out).
    void ScaleAnimation() { ScaleAnimationManuel(firstSize, lastSize, duration); }
    /// Pops from `_firstSize` to `_lastSize` over `_duration` seconds (elastic-out).
    virtual void ScaleAnimationManuel(float _firstSize, float _lastSize, float _duration);
    /// Tweens the scale factor from `value` to `lastValue` over `duration` seconds and returns the tween.
    engine::TweenHandle OpenScale(float value, float lastValue, float duration, engine::Ease ease);

    void OnCreate() override;

private:
    void ApplyFactor(float factor);
};

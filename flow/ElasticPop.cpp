/*
 * Runs a tween whose value is a factor, and multiplies it by the scale stored at creation. Since
 * the current scale is never the base, repeated pops do not add up.
 */
#include "flow/ElasticPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void ElasticPop::OnCreate() { firstScale = transform().localScale(); }

void ElasticPop::ScaleAnimationManuel(float _firstSize, float _lastSize, float _duration) {
    OpenScale(_firstSize, _lastSize, _duration, engine::Ease::OutElastic);
}

engine::TweenHandle ElasticPop::OpenScale(float value, float lastValue, float duration, engine::Ease ease) {
    // Sets the start scale at once instead of waiting for the tween's first step.
    ApplyFactor(value);
    return world().tweens().Add(this, value, lastValue, duration, ease, [this](float v) { ApplyFactor(v); }, {},
                                world().time().frameCount);
}

void ElasticPop::ApplyFactor(float factor) { transform().SetLocalScale(factor * firstScale); }

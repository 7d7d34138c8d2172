#include "flow/ElasticPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void ElasticPop::OnCreate() { firstScale = transform().localScale(); }

void ElasticPop::ScaleAnimationManuel(float _firstSize, float _lastSize, float _duration) {
    OpenScale(_firstSize, _lastSize, _duration, engine::Ease::OutElastic);
}

engine::TweenHandle ElasticPop::OpenScale(float value, float lastValue, float duration, engine::Ease ease) {
    StopPop();
    ApplyFactor(value);
    tween_ = world().tweens().Add(this, value, lastValue, duration, ease, [this](float v) { ApplyFactor(v); }, {},
                                  world().time().frameCount);
    return tween_;
}

void ElasticPop::StopPop() { world().tweens().Kill(tween_.id()); }

void ElasticPop::ApplyFactor(float factor) { transform().SetLocalScale(factor * firstScale); }

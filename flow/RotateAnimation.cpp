#include "flow/RotateAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void RotateAnimation::Start() {
    firstRot = transform().rotation();
    haveFirstRot_ = true;
}

void RotateAnimation::OnEnable() { StartRoutine(WobbleLoop()); }

void RotateAnimation::OnDisable() { StopAllRoutines(); }

engine::Routine RotateAnimation::WobbleLoop() {
    while (true) {
        OpenScale(firstPos, lastPos, duration, engine::Ease::OutElastic);
        if (!loop) co_return;
        co_await engine::WaitForSeconds(loopPeriod);
    }
}

engine::TweenHandle RotateAnimation::OpenScale(float value, float lastValue, float duration, engine::Ease ease) {
    // Bound to this component, so the tween dies with it and never writes to a freed object.
    world().tweens().Kill(tween_.id());
    ApplyAngle(value);
    tween_ = world().tweens().Add(this, value, lastValue, duration, ease, [this](float v) { ApplyAngle(v); }, {},
                                  world().time().frameCount);
    return tween_;
}

void RotateAnimation::ApplyAngle(float degrees) {
    // The first enable comes before start: until the rotation is remembered, leave it alone.
    if (!haveFirstRot_) return;
    transform().SetRotation(engine::EulerToQuat(engine::QuatToEuler(firstRot) + glm::vec3(0.0f, 0.0f, degrees)));
}

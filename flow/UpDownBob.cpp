/*
 * Repeats a y-offset tween from a routine, with one tween handle shared by all bobs.
 */
#include "flow/UpDownBob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void UpDownBob::OnCreate() { firstPosition = transform().localPosition(); }

void UpDownBob::OnDisable() { StopAllRoutines(); }

engine::Routine UpDownBob::BobLoop() {
    while (true) {
        OpenScale(firstPos, lastPos, duration, engine::Ease::OutElastic);
        if (!loop) co_return;
        co_await engine::WaitForSeconds(loopPeriod);
    }
}

engine::TweenHandle UpDownBob::OpenScale(float value, float lastValue, float duration, engine::Ease ease) {
    // The old tween goes first: two alive at once would both write the local position.
    world().tweens().Kill(tween_.id());
    ApplyOffset(value);
    tween_ = world().tweens().Add(this, value, lastValue, duration, ease, [this](float v) { ApplyOffset(v); }, {},
                                  world().time().frameCount);
    return tween_;
}

// Offsets from the position taken at creation, not the current one, so repeated bobs cannot drift.
void UpDownBob::ApplyOffset(float offset) {
    transform().SetLocalPosition(firstPosition + glm::vec3(0.0f, offset, 0.0f));
}

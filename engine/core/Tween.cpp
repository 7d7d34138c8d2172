/*
 * Computes easing curves and plays float tweens from one vector of records. TweenFloat stamps a
 * new tween with the current world's frame number, and Advance passes over it until a later frame.
 * A handle holds just an id, so Kill and IsActive look the tween up in the world that is current
 * at the call. Killing a tween, finishing it or losing its owner sets a flag; the record itself
 * leaves the vector at the end of Advance or in Clear.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas joined end to end. The comma expression first shifts t so that 0 is the lowest
// point of its arc, then uses the shifted value: at t = 1 it becomes about 0.04545, n * t * t is
// 0.015625, and adding 0.984375 gives 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Flash eases flicker on their way to the end value: the ramp is modulated by three dips that
// close up at the end, so every flash ease still starts at 0 and ends at exactly 1.
float FlashCurve(float ramp, float t) { return ramp * (0.5f + 0.5f * std::cos(2.0f * kPi * 3.0f * t)); }
}  // namespace

float Evaluate(Ease ease, float t) {
    // The input is held to [0, 1], but the result is not: the back and elastic curves run past 0
    // or 1 on the way.
    t = std::clamp(t, 0.0f, 1.0f);
    const float back = 1.70158f, backIO = back * 1.525f;
    const float period = 0.3f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack: return t * t * ((back + 1) * t - back);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((back + 1) * u + back) + 1;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((backIO + 1) * 2 * t - backIO)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((backIO + 1) * (t * 2 - 2) + backIO) + 2) / 2;
        case Ease::InElastic:
            // At t = 0 the formula gives about -0.0005 instead of 0, so the ends are returned
            // exactly.
            if (t == 0 || t == 1) return t;
            return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            const float p = period * 1.5f;
            const float u = 2 * t - 1;
            // u runs from -1 to 1; both halves reach 0.5 where they meet at u = 0.
            if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - p / 4) * (2 * kPi) / p);
            return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - p / 4) * (2 * kPi) / p) + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::Flash: return FlashCurve(t, t);
        case Ease::InFlash: return FlashCurve(t * t, t);
        case Ease::OutFlash: return 1 - FlashCurve((1 - t) * (1 - t), 1 - t);
        case Ease::InOutFlash: return t < 0.5f ? FlashCurve(2 * t * t, t) : 1 - FlashCurve(2 * (1 - t) * (1 - t), 1 - t);
    }
    // Reached only by a value that names no enumerator, which then eases linearly.
    return t;
}

TweenHandle TweenRunner::Add(Object* owner, float from, float to, float duration, Ease ease,
                             std::function<void(float)> onUpdate, std::function<void()> onComplete, uint64_t frame) {
    Running tween;
    tween.id = nextId_++;
    // The owner is remembered by slot and generation, not by pointer, so its destruction can be
    // noticed later without touching freed memory.
    if (owner) {
        tween.bound = true;
        tween.slot = owner->SlotIndex();
        tween.generation = owner->SlotGeneration();
    }
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.ease = ease;
    tween.madeInFrame = frame;
    tween.onUpdate = std::move(onUpdate);
    tween.onComplete = std::move(onComplete);
    running_.push_back(std::move(tween));
    return TweenHandle(running_.back().id);
}

void TweenRunner::Advance(float dt, uint64_t frame) {
    const size_t count = running_.size();  // tweens made by callbacks start next frame
    // The second bound stops the loop when a callback has emptied the list through Clear.
    for (size_t i = 0; i < count && i < running_.size(); ++i) {
        if (running_[i].finished || running_[i].madeInFrame >= frame) continue;
        if (running_[i].bound && !ObjectSlots::Resolve(running_[i].slot, running_[i].generation)) {
            running_[i].finished = true;  // its object is gone: never touch it again
            continue;
        }
        Running& tween = running_[i];
        tween.elapsed += dt;
        // A duration of 0 or less finishes at once and avoids the division. From 10 to 20 over 2
        // seconds, 0.5 elapsed gives t = 0.25 and, with Linear, the value 12.5.
        const float t = tween.duration <= 0.0f ? 1.0f : std::min(tween.elapsed / tween.duration, 1.0f);
        const float value = tween.from + (tween.to - tween.from) * Evaluate(tween.ease, t);
        const bool done = t >= 1.0f;
        // Set before the callbacks run, so IsActive already answers false inside them on the last
        // step.
        if (done) tween.finished = true;
        // Callbacks may add tweens (the vector may move): call copies.
        auto onUpdate = tween.onUpdate;
        auto onComplete = done ? tween.onComplete : std::function<void()>{};
        const bool bound = tween.bound;
        const uint32_t slot = tween.slot, generation = tween.generation;
        if (onUpdate) onUpdate(value);
        // onUpdate may have destroyed the owner, so it is resolved again before completion.
        if (onComplete && (!bound || ObjectSlots::Resolve(slot, generation))) onComplete();
    }
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return r.finished; }),
                   running_.end());
}

// Marks without erasing, because a callback may call this while Advance is indexing the vector.
void TweenRunner::Kill(uint64_t id) {
    for (Running& tween : running_)
        if (tween.id == id) tween.finished = true;
}

bool TweenRunner::IsActive(uint64_t id) const {
    for (const Running& tween : running_)
        if (tween.id == id) return !tween.finished && (!tween.bound || ObjectSlots::Resolve(tween.slot, tween.generation));
    return false;
}

void TweenRunner::DropDead() {
    for (Running& tween : running_)
        if (tween.bound && !ObjectSlots::Resolve(tween.slot, tween.generation)) tween.finished = true;
}

size_t TweenRunner::count() const {
    size_t active = 0;
    for (const Running& tween : running_)
        if (!tween.finished) ++active;
    return active;
}

void TweenRunner::Clear() {
    for (Running& tween : running_) tween.finished = true;
    running_.clear();
}

void TweenHandle::Kill() const {
    if (World* world = World::Current()) world->tweens().Kill(id_);
}
bool TweenHandle::IsActive() const {
    World* world = World::Current();
    return id_ != 0 && world && world->tweens().IsActive(id_);
}

TweenHandle TweenFloat(Object* owner, float from, float to, float duration, Ease ease,
                       std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    World& world = World::Get();
    return world.tweens().Add(owner, from, to, duration, ease, std::move(onUpdate), std::move(onComplete),
                              world.time().frameCount);
}

}  // namespace engine

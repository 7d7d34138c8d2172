#pragma once
// Float tweens: from a to b over a duration in scaled seconds with an ease, an update callback
// (called with the current value each frame) and a completion callback. A tween is bound to an
// object and dies with it. Tweens advance once a frame, after routines, starting the frame after
// they were made.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

/// The eased fraction for t in [0, 1].
float Evaluate(Ease ease, float t);

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}
    /// Stops the tween without calling its completion.
    void Kill() const;
    /// True while it runs.
    bool IsActive() const;
    explicit operator bool() const { return id_ != 0; }
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

/// Starts a tween bound to `owner` (a component or object; nullptr: bound to nothing).
TweenHandle TweenFloat(Object* owner, float from, float to, float duration, Ease ease,
                       std::function<void(float)> onUpdate, std::function<void()> onComplete = {});

/// The world's running tweens.
class TweenRunner {
public:
    /// `frame` is the frame the tween is made in; it first advances on the next one.
    TweenHandle Add(Object* owner, float from, float to, float duration, Ease ease,
                    std::function<void(float)> onUpdate, std::function<void()> onComplete, uint64_t frame);
    /// Frame phase 5.
    void Advance(float dt, uint64_t frame);
    void Kill(uint64_t id);
    bool IsActive(uint64_t id) const;
    /// Drops tweens whose object was destroyed.
    void DropDead();
    size_t count() const;
    void Clear();

private:
    struct Running {
        uint64_t id = 0;
        bool bound = false;
        uint32_t slot = 0, generation = 0;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        bool finished = false;
        uint64_t madeInFrame = 0;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
    };
    std::vector<Running> running_;
    uint64_t nextId_ = 1;
};

}  // namespace engine

#pragma once
// The cooldown icon of a weapon on the HUD. Its fill images fill up over the gun's interval; when
// full, the icon hops up with an elastic ease and pulses once. Each time it is enabled it flies
// in from the panel's fly-in point, later in the panel's list arriving later.
//
// The rest position and scale are taken from the icon when it is made and recorded again when its
// entry ends. A fill that ends while the entry still moves the icon leaves out the hop and the
// pulse, so neither can write over the icon in flight or leave a half-pulsed scale recorded as
// its rest. A fill time of 0 or less is full at once (the hop follows on the next frame).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class WeaponCooldown : public engine::Component {
public:
    /// Seconds the fly-in point holds the icon before it comes over (plus 0.1 s per list place).
    static constexpr float kEntryWaitSeconds = 0.4f;
    static constexpr float kEntryStaggerSeconds = 0.1f;

    engine::Handle<engine::Transform> itemIconTR;             ///< the icon that moves, hops and pulses
    std::vector<engine::Handle<engine::Image>> cooldownImageList;  ///< fill images; all show one amount
    float firstPos = 0.0f;       ///< start height offset of the hop, canvas units
    float lastPos = 0.0f;        ///< end height offset of the hop, canvas units
    float duration = 0.5f;       ///< seconds of the hop
    glm::vec3 firstPosition{0.0f};  ///< the icon's local rest position
    float scaleFactor = 1.0f;    ///< peak scale of the pulse, times the rest scale
    float scaleSpeed = 1.0f;     ///< pulse progress per second (it lasts 1 / scaleSpeed s)
    glm::vec3 firstScale{1.0f};  ///< the icon's rest scale

    /// Starts the fill over `cooldownTime` seconds, then the hop and the pulse.
    void CooldownTrigger(float cooldownTime);
    /// The hop: the icon's local position is firstPosition raised by a value tweened from `value`
    /// to `lastValue` over `duration` seconds with `ease`. Returns the running tween.
    engine::TweenHandle OpenScale(float value, float lastValue, float duration, engine::Ease ease);
    /// The fill amount the images show now, 0..1.
    float FillAmount() const { return fill_; }

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Fill(float cooldownTime);
    engine::Routine Pulse();
    engine::Routine Entry();
    void SetFill(float amount);
    bool entering_ = false;
    float fill_ = 0.0f;
};

#pragma once
// The skill track's scroll view: keeps the list at the place of the current track position,
// y(level) = offsetMax - offsetStep - stepValue x Globals::skillLevel, and glides there after a
// purchase.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

class PasiveUpgradeScroll : public engine::Component {
public:
    /// Glide rate, 1/s (the glide takes 1 / rate seconds).
    static constexpr float kGlideRate = 2.0f;

    engine::Handle<engine::RectTransform> content;  ///< the scrolled list
    int offsetStep = 0;                             ///< canvas units
    int offsetMax = 0;                              ///< canvas units
    int stepValue = 0;                              ///< canvas units per bought node

    /// The list's vertical anchored position for the current track position.
    float TargetY() const;
    /// Glides the list to the current track position.
    void SmoothDownMove_AfterUpgrade();

    void OnEnable() override;

private:
    engine::Routine Glide();
};

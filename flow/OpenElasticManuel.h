#pragma once
// Elastic pop of an object's scale: the scale tweens from one factor of the remembered scale to
// another. Pops by itself every time the object is enabled, and on call (board items and cells,
// upgrade cards, soldiers, arena pieces).

#include "engine/core/Routine.h"
#include "flow/ElasticPop.h"

class OpenElasticManuel : public ElasticPop {
public:
    /// Two-stage pop: scale zero at once; after `slotNo` frames of this frame's length, stage 1
    /// (in-flash) from `_firstSize1` to `_lastSize1` over `_duration1` s, then stage 2
    /// (elastic-out) from `_firstSize2` to `_lastSize2` over `_duration2` s.
    void ScaleAnimation2_Manuel(float _firstSize1, float _lastSize1, float _duration1, float _firstSize2,
                                float _lastSize2, float _duration2, float slotNo);

    void OnEnable() override;

private:
    engine::Routine TwoStagePop(float wait, float firstSize1, float lastSize1, float duration1,
                                float firstSize2, float lastSize2, float duration2);
};

#pragma once
// Elastic vertical bob of an object, started on call (the pit's products, after their landing
// pop). The local y offset tweens from firstPos to lastPos, and with `loop` again every
// loopPeriod seconds. Disabling stops the loop.

#include "flow/UpDownBob.h"

class UpDownAnimManuel : public UpDownBob {
public:
    /// Starts the bob loop.
    void AnimationStart();
};

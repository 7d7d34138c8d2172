#pragma once
// Elastic vertical bob of an object, started every time it is enabled. The local y offset
// tweens from firstPos to lastPos, and with `loop` again every loopPeriod seconds. Disabling
// stops the loop.

#include "flow/UpDownBob.h"

class UpDownAnimation : public UpDownBob {
public:
    void OnEnable() override;
};

#pragma once
// The first-run board tutorial hands (declared with what the Start button calls).

#include "engine/core/Component.h"
#include "flow/Singleton.h"

class MergeTutorialManager : public Singleton<MergeTutorialManager> {
public:
    /// Shows the first tutorial hand.
    virtual void HandTutorialStart_1() {}
};

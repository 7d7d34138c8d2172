#pragma once
// The hand board's money-priced buy buttons (stub: the hand board completes this class). The
// price check is virtual so tests can observe it.

#include "engine/core/Component.h"
#include "flow/Singleton.h"

class SlotBuyManager : public Singleton<SlotBuyManager> {
public:
    /// Refreshes every buy button for the current money.
    virtual void CheckEnoughMoney();
};

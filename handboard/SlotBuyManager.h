#pragma once
// The hand board's money-priced buy buttons (stub: the hand board completes this class). The
// price check is virtual so tests can observe it.

#include "engine/core/Component.h"

class SlotBuyManager : public engine::Component {
public:
    static inline SlotBuyManager* Instance = nullptr;

    /// Refreshes every buy button for the current money.
    virtual void CheckEnoughMoney();

    void OnCreate() override;
    void OnDestroy() override;
};

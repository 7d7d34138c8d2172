#pragma once
// The scene's upgrade-card manager (stub: the upgrades subsystem completes this class with the
// cards and the ROLL and REROLL buttons). The price check is virtual so tests can observe it.

#include "flow/Singleton.h"

class UpgradeManager : public Singleton<UpgradeManager> {
public:
    /// Refreshes the ROLL and REROLL buttons for the current money.
    virtual void IsEnoughMoneyCheck();
};

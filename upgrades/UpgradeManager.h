#pragma once
// The scene's upgrade-card manager (stub: the upgrades subsystem completes this class with the
// cards and the ROLL and REROLL buttons). The price check is virtual so tests can observe it.

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class Button;
}  // namespace engine

class UpgradeManager : public Singleton<UpgradeManager> {
public:
    /// Refreshes the ROLL and REROLL buttons for the current money.
    virtual void IsEnoughMoneyCheck();
    /// Refreshes the ROLL button (needs money and a soldier item on a spawner cell).
    virtual void ReRollMoneyEnoughCheck() {}

    engine::Handle<engine::Button> reRollButton;      ///< the ROLL button
    engine::Handle<engine::Button> fightButton;       ///< the Fight button
};

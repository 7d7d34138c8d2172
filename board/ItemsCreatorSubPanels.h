#pragma once
// The item shop (stub: the merge board completes this class with its pools and rolls). For now
// it reopens the shop panel after a wave and closes it at battle start.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

class ItemsCreatorSubPanels : public Singleton<ItemsCreatorSubPanels> {
public:
    /// Seconds from the wave end to the shop reopening.
    float reopenDelay = 1.5f;

    /// The free roll after a wave: ends the battle phase and reopens the shop panel later.
    virtual void OpenItemSelectPanel();
    /// A shop roll: new offers (`free` is not read).
    virtual void ReRoll(bool free);
    /// Closes the shop's offers at battle start.
    virtual void CurrentItemReset();


private:
    engine::Routine ReopenShop();
};

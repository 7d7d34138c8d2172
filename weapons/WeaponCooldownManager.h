#pragma once
// The weapon cool-down icons panel (declared with what the hero calls).

#include "flow/Singleton.h"

class WeaponCooldownManager : public Singleton<WeaponCooldownManager> {
public:
    /// Clears the icons and hides the panel.
    virtual void CooldownPanelClose() {}
};

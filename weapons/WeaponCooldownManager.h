#pragma once
// The HUD panel of weapon cooldown icons and their list. Icons join the list through WeaponInit;
// closing the panel (the hero's defeat) destroys every listed icon, empties the list and hides
// the panel. A support gun whose icon was destroyed simply fills nothing after that.

#include <vector>

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class WeaponCooldown;

class WeaponCooldownManager : public Singleton<WeaponCooldownManager> {
public:
    engine::Handle<engine::GameObject> cooldownPanelGO;                ///< the panel of cooldown icons
    std::vector<engine::Handle<WeaponCooldown>> weaponCooldownList;    ///< registered icons, in order
    engine::Handle<engine::Transform> weaponParentTR;                  ///< not read
    engine::Handle<engine::Transform> itemIconFirstPosTR;              ///< the point every icon flies in from

    /// Appends `weapon` to the list.
    void WeaponInit(WeaponCooldown* weapon);
    /// Destroys the object of every listed icon still there, then empties the list.
    void WeaponListClear();
    /// Shows the panel.
    void CooldownPanelOpen();
    /// Clears the icons and hides the panel.
    virtual void CooldownPanelClose();
    /// Place of `weapon` in the list, or -1 when it is not listed.
    int IndexOf(const WeaponCooldown* weapon) const;

    void Start() override;
};

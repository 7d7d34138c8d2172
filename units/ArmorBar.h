#pragma once
// A unit's armour counter: a panel with the armour number, shown while armour is above zero.
// Keep this component on an object that stays active (not on the panel it hides).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ArmorBar : public engine::Component {
public:
    engine::Handle<engine::GameObject> armorPanel_GO;  ///< shown while armour is above zero
    engine::Handle<engine::Text> armorAmountText;      ///< the armour number, truncated

    /// Counts the number from `currentArmor` to `currentArmor` + `addArmor` over 0.2 s, only
    /// while the counter object is active in the scene.
    void ArmorActivator(float currentArmor, float addArmor);

private:
    engine::Routine ArmorAnimation(float currentArmor, float addArmor);
};

#pragma once
// The hand board's registry: the hand panels in registration order, the hand items placed in
// them, the full-board flag, the pre-placed hand items the Start button drops, the three
// per-second statistics and the operations that open, empty and re-check panels.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class Item;
class SlotPanel;

class SlotManager : public Singleton<SlotManager> {
public:
    std::vector<engine::Handle<SlotPanel>> slotPanels;  ///< registered panels; index = hand index
    std::vector<engine::Handle<Item>> allItemSlot;      ///< hand items placed in the cells
    engine::Handle<engine::Text> attackText, healthText, armorText;        ///< per-second statistics
    engine::Handle<engine::Text> attackUIText, healthUIText, armorUIText;  ///< optional second copies
    engine::Handle<engine::GameObject> attackRisePanelGO, healthRisePanelGO, armorRisePanelGO;  ///< rise panels
    engine::Handle<engine::Text> attackRiseText, healthRiseText, armorRiseText;  ///< designer labels; not written
    engine::Handle<engine::Animator> attackAnim, healthAnim, armorAnim;          ///< bool "shake"
    float damagePerSec = 0.0f, healthPerSec = 0.0f, armorPerSec = 0.0f;          ///< the statistics shown
    float damagePerSecRise = 0.0f, healthPerSecRise = 0.0f, armorPerSecRise = 0.0f;  ///< designer values; not read
    std::vector<engine::Handle<engine::GameObject>> handSlotSpriteList_GO;  ///< hand-cell sprites switched together
    /// Pre-placed hand items; the Start button shows and drops the first trunc(handLevelAbility).
    std::vector<engine::Handle<Item>> itemHandLevelList;
    bool allSlotIsFull = false;  ///< no registered panel has an empty hand cell

    /// Recomputes allSlotIsFull; no registered panel at all counts as full.
    void AllSlotFullCheck();
    /// Resets the three statistics to 0 and shows them.
    void CalculateAllValues();
    void CalculateDamagePerSecond();
    void CalculateHealthPerSecond();
    void CalculateArmorPerSecond();
    /// Stops the statistics' shake and hides the rise panels (a hand item was picked up).
    void CalculateRisingValue(Item* item);
    /// The same, at a hand item's release.
    void AllRisingTextClose();
    /// Shows or hides hand `handID`; on opening its cells take their normal colour 0.1 s later.
    void OpenerSlotPanel(int handID, bool openActive);
    /// Shows or hides the items inside hand `handID`.
    void OpenerItems(int handID, bool openActive);
    /// Sends hand `slotID`'s items back to the creator row, empties its cells, and re-checks the
    /// other items 0.1 s later.
    void SlotPanelReset(int slotID);
    /// Sends back every placed item that covers fewer cells than it needs.
    void CheckAllSlotPanel();
    /// Shows or hides every hand-cell sprite.
    void SlotWievActivator(bool active);
    /// No effect.
    void BattleButtonActivator() {}

    /// The registered panel of hand `handID`, or nullptr.
    SlotPanel* PanelOf(int handID) const;

private:
    void CloseRise();
    engine::Routine NormalColorsLater(engine::Handle<SlotPanel> panel);
    engine::Routine CheckAllLater();
};

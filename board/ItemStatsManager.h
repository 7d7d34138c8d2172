#pragma once
// The item stats popup: a tap on a board item opens a panel with the item's icon, name,
// explanation, kind, merge level and cooldown; board items cannot be dragged while it is open.
// A close button bound in the scene closes it.

#include <string>

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class Items;

class ItemStatsManager : public Singleton<ItemStatsManager> {
public:
    engine::Handle<engine::GameObject> statsPanelGO;  ///< the popup panel
    engine::Handle<engine::Image> iconImage;          ///< takes the shape and colour of the item's sprite
    engine::Handle<engine::Text> itemNameText;        ///< the item's name
    engine::Handle<engine::Text> itemExplainText;     ///< the item's explanation
    engine::Handle<engine::Text> itemTypeNameText;    ///< the item's kind
    engine::Handle<engine::Text> itemLevelText;       ///< "Merge " and the 1-based merge level
    engine::Handle<engine::Text> itemCooldownText;    ///< the cooldown in seconds, then "s"
    engine::Handle<engine::Text> itemValueText;       ///< emptied at every opening

    /// Opens the popup for `item` (a tap on it) and stops board items from being dragged.
    virtual void InitializeStats(Items* item);
    /// Closes the popup (its close button) and lets board items be dragged again.
    void StatsClose();

    void Start() override;

    /// `seconds` in general number format (up to 7 significant digits, no trailing zeros).
    static std::string GeneralNumber(float seconds);
};

#pragma once
// The main scene's menu manager: switches between the main menu and the skill menu, shows the
// first-launch hints, begins a run when Start is pressed, and shows the popups of board items
// unlocked at the current level. It also holds the HUD's money and star panels, which the level
// end switches.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class Item;
struct NewItemData;

/// One entry of the unlock popups: its icons, explanation, and a fill with its ratio label.
class ItemPopUp : public engine::Component {
public:
    engine::Handle<engine::Image> itemIcon, itemIconCooldown;  ///< not read
    engine::Handle<engine::Text> explainText;                  ///< the item's explanation
    engine::Handle<engine::Image> fillRatio;                   ///< fill amount = 1 - ratio
    engine::Handle<engine::Text> textRatio;                    ///< "% " and the ratio in percent
};

class MenuManager : public Singleton<MenuManager> {
public:
    engine::Handle<engine::GameObject> mainMenuGO, skillMenuGO;  ///< the two menus
    engine::Handle<engine::GameObject> weaponUpgradeMenuGO;      ///< the weapon upgrade screen
    engine::Handle<engine::GameObject> moneyPanel, starPanel;    ///< HUD counter panels
    engine::Handle<engine::GameObject> recycleGO;                ///< hand-board recycle area
    engine::Handle<engine::GameObject> itemBuyButtonGO;          ///< not read
    engine::Handle<engine::GameObject> startButtonGO;            ///< the Start button
    engine::Handle<engine::GameObject> startTapGO;               ///< Start hint, first launch only
    engine::Handle<engine::GameObject> upgradeMenuTapGO;         ///< skill-menu hint, second launch only
    engine::Handle<engine::GameObject> upgradeButtonTapGO;       ///< hint inside the skill menu, first opening
    engine::Handle<engine::GameObject> bottomButtonMenuGO;       ///< bottom bar, hidden on the first launch
    engine::Handle<engine::GameObject> buttonYeyGO;              ///< confirm button of the unlock popups
    engine::Handle<engine::GameObject> congTextGO;               ///< congratulation text of the popups
    engine::Handle<engine::GameObject> itemPopUpParentGO;        ///< parent of the unlock popups
    engine::Handle<engine::GameObject> itemPopUpParentGO2;       ///< parent of the ratio popup
    std::vector<engine::Handle<ItemPopUp>> itemPopUpList;        ///< one entry per unlock, in order
    engine::Handle<ItemPopUp> itemPopUp;                         ///< the ratio popup
    int itemID_Counter = 0;                                      ///< unlock popups opened in this scene

    /// Begins the run (bound to the Start button).
    void Start_Button();
    void Open_MainMenu();
    void Open_SkillMenu();
    /// The weapon upgrade screen, with the money counter that it spends.
    void Open_WeaponUpgradeMenu();
    /// Opens the next unlock popup for `itemData`, n + 1 seconds after its call (n: its index).
    void NewItemsPopupOpen(const NewItemData& itemData);
    /// The single ratio popup: `ratio` 0..1 of the way to the item.
    void NewItemsPopupFillRatio(const NewItemData& itemData, float ratio);
    /// Closes the unlock popups and shows Start again (bound to the popups' confirm button).
    void ClosePopups();

    /// The ratio label: "% " and ratio x 100 rounded to a whole number.
    static std::string RatioText(float ratio);

    void Start() override;

private:
    engine::Routine DropHandItem(engine::Handle<Item> item);
    engine::Routine PopupSequence(int n, engine::Template selectableItem, std::string explain);
    engine::Routine ShowStartLater();
};

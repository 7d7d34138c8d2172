#pragma once
// One node of the skill track: its row (opened, buyable or locked view with picture, name,
// "+%" value and number) and its detail panel (purchasable, purchased or locked view, with the
// buy button showing the star price or "free"). Buying spends the stars, advances the stored
// track position and raises the node's ability in one step; the views follow 0.1 s later.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "upgrades/SkillSettings.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class SkillUpgradeButton : public engine::Component {
public:
    /// Scaled seconds from a purchase to the manager's share of it.
    static constexpr float kBuyDelay = 0.1f;

    int skillId = 0;                                        ///< index in the track, written at initialisation
    engine::Handle<engine::Image> skillOpenedImg, skillLockedImg, skillBuyableImg;  ///< pictures of the three views
    engine::Handle<engine::GameObject> skillOpenedGO, skillLockedGO, skillBuyableGO;  ///< the row's three views
    engine::Handle<engine::GameObject> unlockedParticle;    ///< purchase effect, shown on purchase
    engine::Handle<engine::Text> costText;                  ///< star price
    engine::Handle<engine::Text> valueText;                 ///< "+%" and the percentage
    std::vector<engine::Handle<engine::Text>> skillNameTextList;  ///< every label showing the name
    engine::Handle<engine::Text> skillExplainText;          ///< explanation
    engine::Handle<engine::Text> skillExplainForHandText;   ///< emptied at initialisation
    engine::Handle<engine::Text> skillLevelText;            ///< number (index + 1), empty when locked
    engine::Handle<engine::Button> skillButton;             ///< the row's button (SkillButtonClick)
    engine::Handle<engine::Button> buyButton;               ///< the buy button (BuyButtonClick)
    engine::Handle<engine::GameObject> skillPanel;          ///< the detail panel
    engine::Handle<engine::GameObject> skillPurchasablePanel, skillPurchasedPanel, skillLockedPanel;  ///< its views
    int cost = 0;                                           ///< stars, from the record
    int value = 0;                                          ///< percent, from the record
    SkillType _skillType = SkillType::SoldierHealth;        ///< from the record
    engine::Handle<engine::GameObject> textFreeGO, textBuyGO, starIconGO;  ///< captions and icon of the buy button

    /// Fills the node from record `skilStrct` at index `skillId` and shows the view for the
    /// current track position (the buyable node opens its detail panel).
    void InitialSkillValues(const Skills& skilStrct, int skillId);
    /// Closes every other panel, opens this node's and shows its view.
    void SkillButtonClick();
    /// Shows the detail panel's view for the current track position.
    void SkillLevelCheck();
    /// The buy button is interactable, and the hint shown, while the stars cover the cost.
    void CheckEnoughMoney();
    /// Buys the node (the button is interactable only while the stars cover it).
    void BuyButtonClick();

private:
    engine::Routine BuyDelay();
};

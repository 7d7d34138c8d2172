#pragma once
// Base of every upgrade card: one upgrade choice on the upgrade panel, showing its name and
// explanation for the current level, the gain of the next level, a cost label (shown only:
// picking is free) and level bars or level backdrops. A pick hands the card to the manager's
// pick operation for it; the card can be picked once per showing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class OpenElasticManuel;
struct UpgradeSettings;

class UpgradeButton : public engine::Component {
public:
    int selectProbability = 1;                                 ///< draw weight in the manager's weighted draw
    engine::Handle<OpenElasticManuel> _OpenElasticManuel;      ///< pop played on pick
    std::vector<engine::Handle<engine::GameObject>> BGListGO;  ///< level backdrops (backdrop cards)
    engine::Handle<engine::GameObject> buyParticleGO;          ///< pick effect, shown on pick
    engine::Handle<engine::Button> moneyButton;                ///< the pick button (BuyUpgradeButton)
    engine::Handle<engine::Image> moneyIMG;                    ///< money icon beside the cost label
    engine::Handle<engine::GameObject> groundPanel;            ///< not read
    bool buyClickActive = true;                                ///< a pick is still allowed in this showing
    engine::Handle<engine::Text> levelText;                    ///< not written
    engine::Handle<engine::Text> costText;                     ///< cost label
    engine::Handle<engine::Text> levelMaxText;                 ///< not written
    engine::Handle<engine::Text> upgradeNameText;              ///< card name
    engine::Handle<engine::Text> upgradeExplainText;           ///< card explanation
    engine::Handle<engine::Text> upgradeValue;                 ///< gain of the next level

    /// Writes the name and explanation and shows bars 0 to currentLvl - 1.
    virtual void ButtonTextInit(int currentLvl, int maxLevel, const std::string& upgradeName,
                                const std::string& upgradeExplain) = 0;
    /// Writes the gain label from the two values (rounded to 2 decimals); nothing at maxLevel.
    virtual void UpgradeValueTxtInit(float currentValue, float upValue, bool maxLevel, int currentLevel) = 0;
    /// Fills the card for its current level from the tables.
    virtual void UpgradeValueInit(const UpgradeSettings& _upgradeSettings) = 0;
    /// Makes the pick button interactable exactly while the card is below its maximum.
    virtual void IsEnoughMoney(const UpgradeSettings& _upgradeSettings) = 0;
    /// Runs the manager's pick operation for this card.
    virtual void BuyUpgrade() = 0;
    /// Shows the bars of the level reached by a pick (bar cards only).
    virtual void UpgradeBarInit() = 0;
    /// True when the card has reached its maximum level: it can offer nothing more.
    virtual bool IsAtMaximum(const UpgradeSettings& _upgradeSettings) const = 0;

    /// The pick button: picks once per showing, then hides the button, pops and shows the effect.
    void BuyUpgradeButton();

    /// A new showing: picks are allowed again and the pick button is shown.
    void OnEnable() override;
};

#pragma once
// The skill track's manager. At its creation it loads every permanent skill value from the
// stored settings into Globals (the track position "skillLevel" and the abilities other parts of
// the game read); at start it fills the nodes from the track's record. A purchase raises one of
// three abilities and stores it, then closes the other panels, glides the list to the next node
// and opens it.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"
#include "upgrades/SkillSettings.h"

namespace engine {
class GameObject;
}
class PasiveUpgradeScroll;
class SkillUpgradeButton;

class SkillUpgradeManager : public Singleton<SkillUpgradeManager> {
public:
    /// Scaled seconds from a purchase's ability rise to the panel close and glide.
    static constexpr float kAfterBuyDelay = 0.1f;

    std::vector<engine::Handle<SkillUpgradeButton>> skillUpgradeButtons;  ///< one node per record entry, in order
    const SkillSettings* skillSettings = nullptr;                       ///< the track's record
    engine::Handle<engine::GameObject> notifyGO;    ///< hint: the buyable node is affordable
    engine::Handle<PasiveUpgradeScroll> _pasiveUpgradeScroll;  ///< the list's scroll view
    engine::Handle<engine::GameObject> menuTapGO;   ///< hint shown after the first purchase

    /// Fills every node from its record entry.
    void InitAllSkills();
    /// Hides the detail panel of every node but the buyable one.
    void AllSkillPanelClose();
    /// Raises the ability of `skillType` by `skillValue` percent and stores it, then closes the
    /// panels, glides to the next node and opens it 0.1 s later.
    void BuySkill(SkillType skillType, int skillValue);
    /// BuySkill's first step alone: the ability rise, stored at once.
    void AddAbility(SkillType skillType, int skillValue);
    /// BuySkill's second step alone: the close, glide and opening 0.1 s later.
    void AfterPurchase();
    /// Number of nodes of the track.
    int NodeCount() const;

    void OnCreate() override;
    void Start() override;

private:
    engine::Routine BuyUpgrade_Delay();
};

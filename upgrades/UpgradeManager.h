#pragma once
// The scene's manager of the run upgrades. It turns the card levels in Globals into values from
// the tables, opens the upgrade panel with up to three cards drawn by weight from the card pool,
// applies the picked card (level rise, new value, extra effect) and closes the panel two seconds
// later; the run is paused while the panel is open. It also owns two paid buttons with rising
// prices, re-checked on every money change and locked for 0.6 s after each use: REROLL replaces
// the shown cards, ROLL buys a new draw of the item shop.
//
// A card at its maximum level can offer nothing, so it leaves the pool when the panel opens, and
// the panel does not open when no card is left to offer: the panel can always be left by a pick.

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class UpgradeButton;
struct UpgradeCardDef;
struct UpgradeSettings;

class UpgradeManager : public Singleton<UpgradeManager> {
public:
    /// Where the panel stands: closed (run live), open (cards shown), closing (2 s after a pick).
    enum class PanelState { Closed, Open, Closing };

    int reRollFirstValue = 3;                                   ///< ROLL price of a run's first roll, money
    int reRollFactor = 3;                                       ///< ROLL price rise per roll bought in the run, money
    engine::Handle<engine::GameObject> upgradePanelGO;          ///< the upgrade panel
    engine::Handle<engine::RectTransform> soldTargetUI;         ///< not read
    const UpgradeSettings* upgradeSettings = nullptr;           ///< the run-upgrade tables
    std::vector<engine::Handle<UpgradeButton>> upgradeButtons;  ///< the card pool (draws move to its end)
    engine::Handle<engine::Button> reRollButton;                ///< ROLL
    engine::Handle<engine::Button> fightButton;                 ///< the Fight button (board tutorial)
    engine::Handle<engine::Text> reRollCost;                    ///< ROLL label
    engine::Handle<engine::Button> reRollUpgradeButton;         ///< REROLL
    engine::Handle<engine::Text> reRollUpgradeCost;             ///< REROLL label
    int reRollUpgradeFactor = 10;                               ///< REROLL price step, money
    std::vector<engine::Handle<UpgradeButton>> randomUpgrades;  ///< the cards shown now, in showing order
    std::vector<engine::Handle<UpgradeButton>> selectableUpgrades;  ///< the pool as it stood at the opening
    engine::Handle<UpgradeButton> selectedUpgrade;                  ///< the last picked card
    int randomCount = 3;                                            ///< cards a REROLL shows

    /// Seconds of the two waits between a pick and the panel's close, and of a paid button's lock.
    static constexpr float kCloseFirstWait = 1.0f;
    static constexpr float kCloseSecondWait = 1.0f;
    static constexpr float kLockSeconds = 0.6f;
    /// Wall heal after the max-health refill, percent of the total.
    static constexpr float kWallHealPercent = 50.0f;
    /// Hand-item heal after the weapon-health rise, percent.
    static constexpr float kHandItemHealPercent = 50.0f;

    /// Current prices, money.
    int RollPrice() const;
    int RerollPrice() const;
    PanelState panelState() const { return state_; }

    /// Refreshes ROLL and REROLL for the current money (every money change).
    virtual void IsEnoughMoneyCheck();
    /// ROLL: interactable with at least its price and a soldier item on a spawner cell.
    void ReRollMoneyEnoughCheck();
    /// REROLL: interactable with more money than its price.
    void ReRollUpgradeMoneyEnoughCheck();

    /// Opens the upgrade panel with up to three cards; ignored after the level ended and while
    /// the panel is open or closing.
    void RandomUpgradeSelect();
    /// The ROLL button: pays and has the item shop draw new offers.
    void ReRollButtonClick();
    /// The REROLL button: pays and shows the next cards of the pool; refused (nothing charged)
    /// unless the panel is open with at least randomCount cards to show.
    void ReRollUpgradeClick();
    /// Closes the panel for `upgBt` without a pick; `removeUpgradeActive` takes it out of the pool.
    void ContinueButtonClick(UpgradeButton* upgBt, bool removeUpgradeActive);

    /// Weighted draw over the pool: the index of the drawn card (0 when the weights add up to 0).
    int CalculateProbabilityUpgrade();

    // Pick operations, one per card, each taking the picked card.
    void AttackSpeedUpgrade(UpgradeButton* upgBt);
    void BallMoveSpeedUpgrade(UpgradeButton* upgBt);
    void CannonBallUpgrade(UpgradeButton* upgBt);
    void CoinDropUpgrade(UpgradeButton* upgBt);
    void CriticalChanceUpgrade(UpgradeButton* upgBt);
    void CriticalDamageUpgrade(UpgradeButton* upgBt);
    void DamageUpgrade(UpgradeButton* upgBt);
    void DefenseUpgrade(UpgradeButton* upgBt);
    void DodgeUpgrade(UpgradeButton* upgBt);
    void EnergyEarnUpgrade(UpgradeButton* upgBt);
    void EnergyUpgrade(UpgradeButton* upgBt);
    void FireBallUpgrade(UpgradeButton* upgBt);
    void FireDamageCountUpgrade(UpgradeButton* upgBt);
    void ItemLevelUpUpgrade(UpgradeButton* upgBt);
    void LigtheningCountUpgrade(UpgradeButton* upgBt);
    void LuckUpgrade(UpgradeButton* upgBt);
    void MaxHealthUpgrade(UpgradeButton* upgBt);
    void MoveCountUpgrade(UpgradeButton* upgBt);
    void PoisenDamageCountUpgrade(UpgradeButton* upgBt);
    void WallRegenUpgrade(UpgradeButton* upgBt);
    void WeaponMaxHealthUpgrade(UpgradeButton* upgBt);

    /// `count` elements of `list` in a random order: each gets a key in [0, 1], smallest keys first.
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int count, engine::Random& random);
    /// Moves the first occurrence of `element` to the end of `list`; nothing when it is absent.
    template <class T>
    static void MoveToEnd(std::vector<T>& list, const T& element);

    void Start() override;

private:
    enum class Effect { None, WallRefill, HandItemHeal, ArenaLevelUp };
    void InitButtonValues();
    void OpenUpgradeButtons();
    void OpenUpgradeButtonsReRoll();
    void PickTableCard(UpgradeButton* upgBt, const UpgradeCardDef& def, Effect effect = Effect::None);
    void PickCountCard(UpgradeButton* upgBt);
    void ApplyEffect(Effect effect);
    void AfterPick(UpgradeButton* upgBt, bool removeUpgradeActive);
    void Charge(int price);
    engine::Routine ContinueDelay(engine::Handle<UpgradeButton> upgBt, bool removeUpgradeActive);
    engine::Routine IsEnoughMoneyCheck_Delay();
    engine::Routine IsEnoughMoneyCheckUpgradeReRoll_Delay();

    PanelState state_ = PanelState::Closed;
};

template <class T>
std::vector<T> UpgradeManager::GetRandomElements(const std::vector<T>& list, int count, engine::Random& random) {
    std::vector<std::pair<float, size_t>> keyed;
    keyed.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) keyed.emplace_back(random.Value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> result;
    const size_t taken = std::min(keyed.size(), size_t(std::max(count, 0)));
    for (size_t i = 0; i < taken; ++i) result.push_back(list[keyed[i].second]);
    return result;
}

template <class T>
void UpgradeManager::MoveToEnd(std::vector<T>& list, const T& element) {
    const auto at = std::find(list.begin(), list.end(), element);
    if (at == list.end()) return;
    T moved = *at;
    list.erase(at);
    list.push_back(std::move(moved));
}

#pragma once
// The weapon upgrade screen's manager. Five weapons (boomerang, bomb, cannonball, pistol,
// crossbow, always in that order) each have a stored level and experience and a damage bonus in
// Globals that their guns read. While the upgrade button is held, every 0.1 s one money is spent
// and one experience point goes to a random weapon still below its maximum level; reaching the
// next level's experience levels the weapon up and starts its experience again from 0. Each
// point sets the new damage bonus at once and refreshes the weapon's panel 0.75 s later.
//
// Experience at or above the next level's target levels the weapon up (a table lowered after
// points were stored would otherwise never be met, and the weapon would take money for ever).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class WeaponUpgradePanel;
struct WeaponUpgradeSettings;

class WeaponUpgradeManager : public Singleton<WeaponUpgradeManager> {
public:
    /// Scaled seconds of the two waits between two steps of the hold loop.
    static constexpr float kStepFirstWait = 0.05f;
    static constexpr float kStepSecondWait = 0.05f;
    /// Scaled seconds from a point to its panel's refresh.
    static constexpr float kPanelRefreshDelay = 0.75f;

    std::vector<std::function<bool()>> upgradableCheckList;  ///< per weapon, in weapon order: can it still rise
    std::vector<std::function<void()>> upgradeFunctionList;  ///< per weapon, in weapon order: one experience point
    const WeaponUpgradeSettings* weaponUpgradeSettings = nullptr;  ///< the tables
    engine::Handle<WeaponUpgradePanel> boomerangUpgradePanel;
    engine::Handle<WeaponUpgradePanel> bombUpgradePanel;
    engine::Handle<WeaponUpgradePanel> cannonUpgradePanel;
    engine::Handle<WeaponUpgradePanel> pistolUpgradePanel;
    engine::Handle<WeaponUpgradePanel> crossbowUpgradePanel;
    engine::Handle<engine::Transform> moneySpawnPosTR;   ///< start of the flying banknote
    engine::Handle<engine::Transform> moneyTargetPosTR;  ///< its target: the chosen weapon's panel
    engine::Handle<engine::GameObject> pressedButtonGO;  ///< pressed look of the upgrade button
    bool upgraderActive = false;                         ///< the upgrade button is held

    /// Press of the upgrade button: shows the pressed look and starts a hold loop.
    void ClickUpgradeStarter();
    /// Release of the upgrade button: hides the pressed look; the loop ends at its next check.
    void ClickUpgradeStopper();
    /// One step: with money, one point to a random weapon that can rise, for one money.
    void UpgradeButtonClick();

    /// One experience point; nothing at the weapon's maximum level.
    void UpgradingBoomerang();
    void UpgradingBomb();
    void UpgradingCannonBall();
    void UpgradingPistol();
    void UpgradingCrossbow();
    /// True while the weapon's level is below its maximum.
    bool BoomerangUpgradableCheck() const;
    bool BombUpgradableCheck() const;
    bool CannonballUpgradableCheck() const;
    bool PistolUpgradableCheck() const;
    bool CrossbowUpgradableCheck() const;
    /// The weapon's damage bonus from its level at once, its panel 0.75 s later.
    void BoomerangPanelInit();
    void BombPanelInit();
    void CannonBallPanelInit();
    void PistolPanelInit();
    void CrossbowPanelInit();
    /// The five panel inits in weapon order.
    void AllPanelInit();

    void Start() override;

private:
    struct Weapon;
    static const std::vector<Weapon>& Weapons();
    const std::vector<int>& ExpOf(const Weapon& weapon) const;
    int MaxLevel(const Weapon& weapon) const;
    bool Upgradable(const Weapon& weapon) const;
    void Upgrading(const Weapon& weapon);
    void PanelInit(const Weapon& weapon);
    engine::Routine PanelRefresh(const Weapon& weapon);
    engine::Routine HoldLoop();
};

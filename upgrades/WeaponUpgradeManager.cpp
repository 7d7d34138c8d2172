/*
 * Spends money one unit at a time, while a button is held, on experience for randomly chosen
 * weapons. Weapons() describes each weapon as a row of pointers, so one set of routines handles
 * them all. Start loads the stored progress before anything reads it; then HoldLoop repeats
 * UpgradeButtonClick, which picks among the weapons that can still rise and hands one to
 * Upgrading. That step writes progress to both Globals and the stored settings, then PanelInit
 * updates the extra damage at once and the panel after a delay.
 */
#include "upgrades/WeaponUpgradeManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/UIManager.h"
#include "uikit/Display.h"
#include "upgrades/WeaponUpgradePanel.h"
#include "upgrades/WeaponUpgradeSettings.h"

/// One weapon: its stored keys, its Globals fields, its tables and its panel.
struct WeaponUpgradeManager::Weapon {
    const char* levelKey;
    const char* expKey;
    // These point at the live Globals fields, so a const row can still be used to change a
    // weapon's progress.
    int* level;
    int* exp;
    int* extraDamage;
    // Pointers to members, resolved at each use against the current tables or manager, so the
    // shared rows hold no instance.
    WeaponUpgradeSettings::Ints WeaponUpgradeSettings::*expTable;
    WeaponUpgradeSettings::Ints WeaponUpgradeSettings::*valueTable;
    engine::Handle<WeaponUpgradePanel> WeaponUpgradeManager::*panel;
};

namespace {

// Tables when the scene gave none: no weapon can rise.
const WeaponUpgradeSettings& NoTables() {
    static const WeaponUpgradeSettings none;
    return none;
}

// Entry `index` of a table, held to its ends (a stored level beyond a shortened table reads the
// last entry); 0 for an empty table.
int At(const std::vector<int>& table, int index) {
    // An empty table must be caught first, because std::clamp needs a lower bound no greater than
    // the upper one, and here that would be 0 and -1. With three entries, index 5 reads entry 2
    // and index -1 reads entry 0.
    if (table.empty()) return 0;
    return table[size_t(std::clamp(index, 0, int(table.size()) - 1))];
}

}  // namespace

const std::vector<WeaponUpgradeManager::Weapon>& WeaponUpgradeManager::Weapons() {
    using S = WeaponUpgradeSettings;
    using M = WeaponUpgradeManager;
    // The row order is a contract: the one-line wrappers at the end address rows 0 to 4 by number.
    // The static vector is built once and not changed, so the references held by waiting routines
    // stay valid.
    static const std::vector<Weapon> weapons = {
        {"boomerangUpgradeLevel", "boomerangExp", &Globals::boomerangUpgradeLevel, &Globals::boomerangExp,
         &Globals::boomerangExtraDamage, &S::boomerangExp, &S::boomerangUpgradeValue, &M::boomerangUpgradePanel},
        {"bombUpgradeLevel", "bombExp", &Globals::bombUpgradeLevel, &Globals::bombExp, &Globals::bombExtraDamage,
         &S::bombExp, &S::bombUpgradeValue, &M::bombUpgradePanel},
        {"cannonballUpgradeLevel", "cannonballExp", &Globals::cannonballUpgradeLevel, &Globals::cannonballExp,
         &Globals::cannonExtraDamage, &S::cannonBallExp, &S::cannonBallUpgradeValue, &M::cannonUpgradePanel},
        {"pistolUpgradeLevel", "pistolExp", &Globals::pistolUpgradeLevel, &Globals::pistolExp,
         &Globals::pistolExtraDamage, &S::pistolExp, &S::pistolUpgradeValue, &M::pistolUpgradePanel},
        {"crossbowUpgradeLevel", "crossbowExp", &Globals::crossbowUpgradeLevel, &Globals::crossbowExp,
         &Globals::crossbowExtraDamage, &S::crossbowExp, &S::crossbowUpgradeValue, &M::crossbowUpgradePanel},
    };
    return weapons;
}

void WeaponUpgradeManager::Start() {
    // moneyTargetPosTR is not in this list because Upgrading fills it from the panel of the weapon
    // being raised.
    engine::CheckRequired(*this, "WeaponUpgradeManager",
                          {{"boomerangUpgradePanel", boomerangUpgradePanel}, {"bombUpgradePanel", bombUpgradePanel},
                           {"cannonUpgradePanel", cannonUpgradePanel}, {"pistolUpgradePanel", pistolUpgradePanel},
                           {"crossbowUpgradePanel", crossbowUpgradePanel}, {"moneySpawnPosTR", moneySpawnPosTR},
                           {"pressedButtonGO", pressedButtonGO}});
    if (!weaponUpgradeSettings) engine::ReportMissing("WeaponUpgradeManager", "weaponUpgradeSettings");
    // A key not stored yet reads as 0, which starts the weapon at level 0 without experience. Both
    // loops must precede AllPanelInit, which derives the extra damage from the levels.
    for (const Weapon& weapon : Weapons()) *weapon.level = engine::Settings::GetInt(weapon.levelKey, 0);
    for (const Weapon& weapon : Weapons()) *weapon.exp = engine::Settings::GetInt(weapon.expKey, 0);
    AllPanelInit();
    // This list and the next are paired by position: check k decides whether action k may run, so
    // keep them in the same order.
    upgradeFunctionList = {[this] { UpgradingBoomerang(); }, [this] { UpgradingBomb(); },
                           [this] { UpgradingCannonBall(); }, [this] { UpgradingPistol(); },
                           [this] { UpgradingCrossbow(); }};
    upgradableCheckList = {[this] { return BoomerangUpgradableCheck(); }, [this] { return BombUpgradableCheck(); },
                           [this] { return CannonballUpgradableCheck(); }, [this] { return PistolUpgradableCheck(); },
                           [this] { return CrossbowUpgradableCheck(); }};
}

const std::vector<int>& WeaponUpgradeManager::ExpOf(const Weapon& weapon) const {
    const WeaponUpgradeSettings& settings = weaponUpgradeSettings ? *weaponUpgradeSettings : NoTables();
    return settings.*weapon.expTable;
}

// The highest index of the experience table: five entries give 4. An empty table gives -1, so even
// level 0 is not below it and the weapon cannot rise.
int WeaponUpgradeManager::MaxLevel(const Weapon& weapon) const { return int(ExpOf(weapon).size()) - 1; }

bool WeaponUpgradeManager::Upgradable(const Weapon& weapon) const { return *weapon.level < MaxLevel(weapon); }

// ---- the hold loop ----

void WeaponUpgradeManager::ClickUpgradeStarter() {
    ui::Show(pressedButtonGO, true);
    // Set before the routine starts, since the loop tests it first and would otherwise end without
    // a step.
    upgraderActive = true;
    StartRoutine(HoldLoop());
}

void WeaponUpgradeManager::ClickUpgradeStopper() {
    ui::Show(pressedButtonGO, false);
    // Only clears the flag; the loop notices after its current waits, and a step already made
    // stands.
    upgraderActive = false;
}

engine::Routine WeaponUpgradeManager::HoldLoop() {
    while (upgraderActive) {
        // The step comes before the waits, so even a short press makes one.
        UpgradeButtonClick();
        co_await engine::WaitForSeconds(kStepFirstWait);
        co_await engine::WaitForSeconds(kStepSecondWait);
    }
}

void WeaponUpgradeManager::UpgradeButtonClick() {
    // Gathered anew for each step, because the previous one may have brought a weapon to its top
    // level.
    std::vector<std::function<void()>> actions;
    for (size_t k = 0; k < upgradableCheckList.size() && k < upgradeFunctionList.size(); ++k)
        if (upgradableCheckList[k]()) actions.push_back(upgradeFunctionList[k]);
    if (Globals::moneyAmount <= 0) return;
    if (actions.empty()) return;
    // Each eligible weapon has the same chance. The action must come before the money effect
    // below, because it sets the target position that effect uses.
    actions[size_t(world().random().Range(0, int(actions.size())))]();
    if (UIManager* hud = UIManager::Need("WeaponUpgradeManager.UpgradeButtonClick")) hud->MoneyUpdate(-1);
    if (MoneyManager* money = MoneyManager::Need("WeaponUpgradeManager.UpgradeButtonClick"))
        money->WeaponUpgradeMoneyCreate(moneySpawnPosTR.Get(), 1, moneyTargetPosTR.Get());
}

// ---- one weapon ----

void WeaponUpgradeManager::Upgrading(const Weapon& weapon) {
    // Checked again for calls that do not come through UpgradeButtonClick. It also guarantees that
    // the entry at level + 1 exists.
    if (!Upgradable(weapon)) return;
    WeaponUpgradePanel* panel = (this->*weapon.panel).Get();
    if (panel) moneyTargetPosTR = panel->moneyTargetTR;
    *weapon.exp += 1;
    engine::Settings::SetInt(weapon.expKey, *weapon.exp);
    // Entry level + 1 is the cost of the next level. With a table of 0, 5, 10, a level 0 weapon
    // rises when its experience goes from 4 to 5, restarts at 0 and then needs 10.
    if (*weapon.exp >= At(ExpOf(weapon), *weapon.level + 1)) {
        *weapon.exp = 0;
        engine::Settings::SetInt(weapon.expKey, 0);
        *weapon.level += 1;
        engine::Settings::SetInt(weapon.levelKey, *weapon.level);
        if (panel) panel->UpgradeLevelUP();
    }
    // Runs whether or not the level rose, so the panel also follows plain experience gains.
    PanelInit(weapon);
}

void WeaponUpgradeManager::PanelInit(const Weapon& weapon) {
    StartRoutine(PanelRefresh(weapon));
    // Set without waiting for the panel, so the damage matches the level as soon as this returns.
    const WeaponUpgradeSettings& settings = weaponUpgradeSettings ? *weaponUpgradeSettings : NoTables();
    *weapon.extraDamage = At(settings.*weapon.valueTable, *weapon.level);
}

engine::Routine WeaponUpgradeManager::PanelRefresh(const Weapon& weapon) {
    co_await engine::WaitForSeconds(kPanelRefreshDelay);
    // Panel, level and experience are read after the wait, so the refresh shows the newest state
    // and copes with a panel that has gone meanwhile.
    WeaponUpgradePanel* panel = (this->*weapon.panel).Get();
    if (!panel) co_return;
    const std::vector<int>& exp = ExpOf(weapon);
    const int level = *weapon.level;
    // Levels are displayed from 1. With a table of 0, 5, 10, level 1 shows as 2 with its
    // experience out of 10, while top level 2 shows as 3 with 10 out of 10, a full bar.
    if (level < MaxLevel(weapon))
        panel->PanelValueInitialize(level + 1, *weapon.exp, At(exp, level + 1));
    else
        panel->PanelValueInitialize(level + 1, At(exp, MaxLevel(weapon)), At(exp, MaxLevel(weapon)));
}

void WeaponUpgradeManager::AllPanelInit() {
    // Besides scheduling the panel refreshes, these calls fill every weapon's extra damage, so
    // Start depends on them even when no panel is set.
    BoomerangPanelInit();
    BombPanelInit();
    CannonBallPanelInit();
    PistolPanelInit();
    CrossbowPanelInit();
}

// The numbers here and below are row positions in Weapons(); a row inserted or moved there must be
// matched in all three groups.
void WeaponUpgradeManager::UpgradingBoomerang() { Upgrading(Weapons()[0]); }
void WeaponUpgradeManager::UpgradingBomb() { Upgrading(Weapons()[1]); }
void WeaponUpgradeManager::UpgradingCannonBall() { Upgrading(Weapons()[2]); }
void WeaponUpgradeManager::UpgradingPistol() { Upgrading(Weapons()[3]); }
void WeaponUpgradeManager::UpgradingCrossbow() { Upgrading(Weapons()[4]); }
bool WeaponUpgradeManager::BoomerangUpgradableCheck() const { return Upgradable(Weapons()[0]); }
bool WeaponUpgradeManager::BombUpgradableCheck() const { return Upgradable(Weapons()[1]); }
bool WeaponUpgradeManager::CannonballUpgradableCheck() const { return Upgradable(Weapons()[2]); }
bool WeaponUpgradeManager::PistolUpgradableCheck() const { return Upgradable(Weapons()[3]); }
bool WeaponUpgradeManager::CrossbowUpgradableCheck() const { return Upgradable(Weapons()[4]); }
void WeaponUpgradeManager::BoomerangPanelInit() { PanelInit(Weapons()[0]); }
void WeaponUpgradeManager::BombPanelInit() { PanelInit(Weapons()[1]); }
void WeaponUpgradeManager::CannonBallPanelInit() { PanelInit(Weapons()[2]); }
void WeaponUpgradeManager::PistolPanelInit() { PanelInit(Weapons()[3]); }
void WeaponUpgradeManager::CrossbowPanelInit() { PanelInit(Weapons()[4]); }

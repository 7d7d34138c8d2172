/*
 * Expands one macro list of the fields of Globals three times: into a struct that holds their
 * first values, into a name and address table for engine::SharedState, and into the assignments
 * that restore them. The snapshot has to be taken before game code writes a field, so registration
 * triggers it. A field added to Globals but not to the list still compiles, yet it is neither
 * registered nor reset.
 */
#include "flow/Globals.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"

namespace {

// Every field once, by name: the state dump and the test reset walk this list.
#define MERGEGUARD_GLOBAL_FIELDS(X)                                                              \
    X(enemySpawnActive) X(openedActive) X(winFailActive) X(attackActive) X(gameActive)           \
    X(gameActive2) X(bossActive) X(itemClickActive) X(chapterEndActive)                          \
    X(currentLevelIndex) X(chapterLevel) X(waveLevel) X(currentLevel) X(killCounter)             \
    X(skillLevel)                                                                                \
    X(moneyAmount) X(starAmount) X(soulCount) X(currentEnergy) X(earnedMoney_inLevel)            \
    X(itemBuyCounter) X(rerollCounter) X(rerollUpgradeCounter)                                   \
    X(defaultRangeFactor) X(defaultExplosionFactor) X(defaultMoveSpeedFactor)                    \
    X(attackCooldownFactor) X(gameSpeedFactor) X(enemyExtraSpeedFactor) X(enemyRangeFactor)      \
    X(boomerangUpgradeLevel) X(bombUpgradeLevel) X(cannonballUpgradeLevel)                       \
    X(pistolUpgradeLevel) X(crossbowUpgradeLevel) X(boomerangExp) X(bombExp) X(cannonballExp)    \
    X(pistolExp) X(crossbowExp) X(boomerangExtraDamage) X(bombExtraDamage)                       \
    X(pistolExtraDamage) X(cannonExtraDamage) X(crossbowExtraDamage)                             \
    X(energyEarnLevel) X(energyEarnUpgradeValue) X(wallRegenLevel) X(wallRegenUpgradeValue)      \
    X(energyRegenLevel) X(energyRegenUpgradeValue) X(damageLevel) X(damageUpgradeValue)          \
    X(criticalDamageLevel) X(criticalDamageUpgradeValue) X(criticalChanceLevel)                  \
    X(criticalChanceUpgradeValue) X(maxHealthLevel) X(maxHealthUpgradeValue)                     \
    X(weaponMaxHealthLevel) X(weaponMaxHealthUpgradeValue) X(coinDropLevel)                      \
    X(coinDropProbabilityValue) X(ballMoveSpeedLevel) X(ballMoveSpeedValue) X(itemLevelUpLevel)  \
    X(itemLevelUpValue) X(cannonBallLevel) X(cannonBallValue) X(fireBallLevel) X(fireBallValue)  \
    X(defenseLevel) X(defenseUpgradeValue) X(luckLevel) X(luckUpgradeValue) X(dodgeLevel)        \
    X(dodgeUpgradeValue) X(attackSpeedLevel) X(attackSpeedUpgradeValue)                          \
    X(maxHealthAbility) X(soldierHealthAbility) X(criticalAbility) X(criticalChanceAbility)      \
    X(damageAbility) X(attackSpeedAbility) X(dodgeAbility) X(defenseAbility)                     \
    X(ballMoveSpeedAbility) X(handLevelAbility) X(expRadiusValue) X(newBallLevel)                \
    X(startBallCount) X(splitBall) X(freezeBall) X(fastBall) X(coinDropChanceAbility)            \
    X(luckAbility) X(cannonCount) X(cannonBuyLevel)                                              \
    X(currentLevelBrickCount) X(activatedBrickCount) X(adWatched) X(generalTimeScale)            \
    X(endlessStaminaAdClicked) X(goldenHammerAdClicked) X(outOfStaminaAdClicked)                 \
    X(isVibrationEnable) X(isSoundEnable) X(vibrationButtonClicked) X(isLastBonusLevelLoaded)    \
    X(goldenHammerBuff) X(forRateUs) X(wallRegenAbility)

// The values every field has at first use, copied before main runs.
struct Defaults {
// Gives each member the type of its field and reads the field when the struct is built. For
// defaultRangeFactor this yields a float member holding 1.25, provided nothing has written the
// field yet.
#define MERGEGUARD_DECLARE(name) decltype(Globals::name) name = Globals::name;
    MERGEGUARD_GLOBAL_FIELDS(MERGEGUARD_DECLARE)
#undef MERGEGUARD_DECLARE
};

// The function-local static is built on the first call and never refreshed; later calls return
// that same copy, however much the fields have changed since.
const Defaults& FirstUseValues() {
    static const Defaults values;
    return values;
}

const engine::Registration registerGlobals([] {
    // Called for its side effect only. The fields have constant initializers, so they hold their
    // defaults before any dynamic initialization runs, whatever the order of the source files.
    FirstUseValues();
    // Each entry pairs a field's spelling with its address, such as "moneyAmount" with
    // &Globals::moneyAmount, so renaming a field also renames its entry.
    engine::SharedState::Register("Globals", {
#define MERGEGUARD_FIELD(name) {#name, &Globals::name},
        MERGEGUARD_GLOBAL_FIELDS(MERGEGUARD_FIELD)
#undef MERGEGUARD_FIELD
    });
});

}  // namespace

// Restores weapon levels and permanent skills as well as the run fields: goldenHammerBuff returns
// to 3, gameSpeedFactor to 1. Values kept in engine::Settings are not touched.
void Globals::ResetAllToDefaults() {
    const Defaults& values = FirstUseValues();
#define MERGEGUARD_RESTORE(name) Globals::name = values.name;
    MERGEGUARD_GLOBAL_FIELDS(MERGEGUARD_RESTORE)
#undef MERGEGUARD_RESTORE
}

namespace {
const engine::ProcessReset kProcessReset("Globals", &Globals::ResetAllToDefaults, engine::ResetStage::Game);
}  // namespace

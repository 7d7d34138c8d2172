#pragma once
// The process-wide run state shared by every subsystem: run and phase flags, level and wave
// numbers, wallets, tuning factors, weapon levels, the in-run upgrade cards and the permanent
// skills. Plain static fields with their defaults; nothing here is stored or notified. Loading a
// scene does not touch them; GameManager::ResetGlobalDatas clears the run part before a reload.

struct Globals {
    // ---- run and phase flags ----
    static inline bool enemySpawnActive = false;   ///< a soldier took the field this wave; the spawner waits for it
    static inline bool openedActive = false;       ///< the level's unlock check has run
    static inline bool winFailActive = false;      ///< the level is over (won or lost)
    static inline bool attackActive = false;       ///< cleared when the shop reopens
    static inline bool gameActive = false;         ///< the run is live (from the Start button)
    static inline bool gameActive2 = false;        ///< a battle is running (from the Battle button)
    static inline bool bossActive = false;         ///< a boss of the last wave is alive
    static inline bool itemClickActive = false;    ///< board and hand items may be tapped and dragged
    static inline bool chapterEndActive = false;   ///< cleared by the reset only

    // ---- level and wave progress ----
    static inline int currentLevelIndex = 0;       ///< 0-based level being played (stored "level")
    static inline int chapterLevel = 0;            ///< 0-based current wave of the level
    static inline int waveLevel = 0;               ///< set to 0 at each wave-end check
    static inline int currentLevel = 0;            ///< copy of stored "levelIndex" when non-zero
    static inline int killCounter = 0;             ///< enemies killed
    static inline int skillLevel = 0;              ///< next index on the skill track

    // ---- wallets and counters ----
    static inline int moneyAmount = 0;             ///< money of the run, never stored
    static inline int starAmount = 0;              ///< stars (stored "starAmount")
    static inline int soulCount = 0;               ///< souls, never stored or reset
    static inline float currentEnergy = 0.0f;      ///< energy of the run
    static inline int earnedMoney_inLevel = 0;     ///< cleared by the reset only
    static inline int itemBuyCounter = 0;          ///< free board items taken and arena purchases
    static inline int rerollCounter = 0;           ///< paid shop rolls of the run
    static inline int rerollUpgradeCounter = 0;    ///< paid card rerolls, kept while the process lives

    // ---- global tuning factors ----
    static inline float defaultRangeFactor = 1.25f;     ///< attack-range multiplier
    static inline float defaultExplosionFactor = 1.0f;  ///< explosion-radius multiplier
    static inline float defaultMoveSpeedFactor = 1.0f;  ///< unit move-speed multiplier
    static inline float attackCooldownFactor = 1.0f;    ///< gun cool-down multiplier
    static inline float gameSpeedFactor = 1.0f;         ///< enemy and ball slow-down (0.25 while a block is held)
    static inline float enemyExtraSpeedFactor = 1.0f;   ///< enemy walk-speed multiplier
    static inline float enemyRangeFactor = 1.0f;        ///< unused

    // ---- weapon upgrades (permanent) ----
    static inline int boomerangUpgradeLevel = 0;
    static inline int bombUpgradeLevel = 0;
    static inline int cannonballUpgradeLevel = 0;
    static inline int pistolUpgradeLevel = 0;
    static inline int crossbowUpgradeLevel = 0;
    static inline int boomerangExp = 0;
    static inline int bombExp = 0;
    static inline int cannonballExp = 0;
    static inline int pistolExp = 0;
    static inline int crossbowExp = 0;
    static inline int boomerangExtraDamage = 0;    ///< percent
    static inline int bombExtraDamage = 0;         ///< percent
    static inline int pistolExtraDamage = 0;       ///< percent
    static inline int cannonExtraDamage = 0;       ///< percent, cannon family and unit guns
    static inline int crossbowExtraDamage = 0;     ///< percent, crossbow and ability pickups

    // ---- run-upgrade cards: level (table index) and value (table entry) ----
    static inline int energyEarnLevel = 0;
    static inline float energyEarnUpgradeValue = 0.0f;
    static inline int wallRegenLevel = 0;
    static inline float wallRegenUpgradeValue = 0.0f;
    static inline int energyRegenLevel = 0;
    static inline float energyRegenUpgradeValue = 0.0f;
    static inline int damageLevel = 0;
    static inline float damageUpgradeValue = 0.0f;
    static inline int criticalDamageLevel = 0;
    static inline float criticalDamageUpgradeValue = 0.0f;
    static inline int criticalChanceLevel = 0;
    static inline float criticalChanceUpgradeValue = 0.0f;
    static inline int maxHealthLevel = 0;
    static inline float maxHealthUpgradeValue = 0.0f;
    static inline int weaponMaxHealthLevel = 0;
    static inline float weaponMaxHealthUpgradeValue = 0.0f;
    static inline int coinDropLevel = 0;
    static inline float coinDropProbabilityValue = 0.0f;
    static inline int ballMoveSpeedLevel = 0;
    static inline float ballMoveSpeedValue = 0.0f;
    static inline int itemLevelUpLevel = 0;
    static inline float itemLevelUpValue = 0.0f;
    static inline int cannonBallLevel = 0;
    static inline float cannonBallValue = 0.0f;
    static inline int fireBallLevel = 0;
    static inline float fireBallValue = 0.0f;
    static inline int defenseLevel = 0;
    static inline float defenseUpgradeValue = 0.0f;
    static inline int luckLevel = 0;
    static inline float luckUpgradeValue = 0.0f;
    static inline int dodgeLevel = 0;
    static inline float dodgeUpgradeValue = 0.0f;
    static inline int attackSpeedLevel = 0;
    static inline float attackSpeedUpgradeValue = 0.0f;

    // ---- permanent skills (percent unless noted) ----
    static inline float maxHealthAbility = 0.0f;
    static inline float soldierHealthAbility = 0.0f;
    static inline float criticalAbility = 0.0f;
    static inline float criticalChanceAbility = 0.0f;
    static inline float damageAbility = 0.0f;
    static inline float attackSpeedAbility = 0.0f;
    static inline float dodgeAbility = 0.0f;
    static inline float defenseAbility = 0.0f;
    static inline float ballMoveSpeedAbility = 0.0f;
    static inline float handLevelAbility = 0.0f;   ///< pre-placed hand items dropped at Start, truncated
    static inline float expRadiusValue = 0.0f;
    static inline int newBallLevel = 0;
    static inline int startBallCount = 0;
    static inline int splitBall = 0;
    static inline int freezeBall = 0;
    static inline int fastBall = 0;
    static inline float coinDropChanceAbility = 0.0f;
    static inline float luckAbility = 0.0f;
    static inline int cannonCount = 0;

    static inline int cannonBuyLevel = 0;

    // ---- declared, used by nothing ----
    static inline int currentLevelBrickCount = 0;
    static inline int activatedBrickCount = 0;
    static inline bool adWatched = false;
    static inline float generalTimeScale = 0.0f;
    static inline bool endlessStaminaAdClicked = false;
    static inline bool goldenHammerAdClicked = false;
    static inline bool outOfStaminaAdClicked = false;
    static inline bool isVibrationEnable = false;
    static inline bool isSoundEnable = false;
    static inline bool vibrationButtonClicked = false;
    static inline bool isLastBonusLevelLoaded = false;
    static inline int goldenHammerBuff = 3;
    static inline int forRateUs = 0;
    static inline float wallRegenAbility = 0.0f;

    /// The battle gate: open while a run and a battle are live and the level is not over.
    static bool battleGateOpen() { return gameActive && gameActive2 && !winFailActive; }

    /// Puts every field back to its first-use default (tests only; the game never calls it).
    static void ResetAllToDefaults();
};

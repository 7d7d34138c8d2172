#pragma once
// Counts of the unit guns' shots since the program started, shown in the state dump under
// "UnitShots": the shots the soldiers' guns launched and the enemies their unit projectiles hit
// and killed, the shots the enemies' guns launched and the soldiers and walls these hit. A
// headless run reads them to tell the soldiers' shots from the other weapons.

struct UnitShotTally {
    static inline int soldierShots = 0;   ///< unit projectiles launched by ranged soldiers' guns
    static inline int hits = 0;           ///< enemies hit by a unit projectile
    static inline int kills = 0;          ///< enemies alive before a unit projectile's hit and dead after it
    static inline int enemyShots = 0;     ///< shots launched by enemies' guns
    static inline int enemyShotHits = 0;  ///< soldiers and walls those shots hit

    /// Every count back to 0.
    static void Reset();
};

#pragma once
// Counts of the weapon-item strikes since the program started, shown in the state dump under
// "Strikes": arrows and blocks launched, enemies they hit, and enemies that died of such a hit.
// A headless run reads them to tell the strikes' kills from the soldiers'.

struct StrikeTally {
    static inline int arrows = 0;     ///< arrows launched by arrow rains
    static inline int stones = 0;     ///< crushing stones dropped
    static inline int iceBlocks = 0;  ///< snowflake ice blocks dropped
    static inline int hits = 0;       ///< enemies hit by an arrow or a stone, or frozen by ice
    static inline int kills = 0;      ///< enemies alive before an arrow or stone hit and dead after it

    /// Every count back to 0.
    static void Reset();
};

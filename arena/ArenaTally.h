#pragma once
// Counts of the ball arena since the program started, shown in the state dump under "Arena": the
// ball hits on placed gun blocks that reached a gun, and the merges of blocks (a dragged block or
// a bought offer into its twin). A headless run reads them to tell that the arena played.

struct ArenaTally {
    static inline int ballHits = 0;  ///< ball hits that fired a placed block's gun
    static inline int merges = 0;    ///< blocks merged into a twin

    /// Every count back to 0.
    static void Reset();
};

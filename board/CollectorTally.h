#pragma once
// Counts of the pit pieces the collector machines collected since the program started, by kind
// of machine, shown in the state dump under "Collectors". A headless run reads them to tell what
// each machine brought up.

struct CollectorTally {
    static inline int clawPieces = 0;    ///< pieces claws carried up and collected
    static inline int magnetPieces = 0;  ///< pieces magnets carried up and collected
    static inline int spearPieces = 0;   ///< pieces spears impaled and collected

    /// Every count back to 0.
    static void Reset();
};

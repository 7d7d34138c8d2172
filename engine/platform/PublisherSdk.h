#pragma once
// The publisher's SDK, as a local event log: "publisher.jsonl" in the data folder. Initialising
// is immediate: Initialize() writes its event and raises onInitialized inside the call, so code
// that wants to wait checks IsInitialized() first and otherwise adds itself to onInitialized.

#include <string>

#include "engine/core/Event.h"
#include "engine/platform/EventLog.h"

namespace engine {

class PublisherSdk {
public:
    /// Raised once, when Initialize() first runs.
    static inline Event<> onInitialized;

    static void Initialize();
    static bool IsInitialized();
    /// A level (0-based index as the game counts it) began.
    static void LevelStarted(int level);
    /// A level was won; the second form names the level last started.
    static void LevelCompleted(int level);
    static void LevelCompleted();
    /// A level was lost: a reason the game gives and its progress 0..1.
    static void LevelFailed(const std::string& reason, float progress);

    /// The log behind the facade (tests read its lines).
    static EventLog& Events();
    /// Back to not initialised, no level started, an empty record and no listeners (tests).
    static void Reset();
};

}  // namespace engine

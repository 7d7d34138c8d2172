#pragma once
// The analytics package, as a local event log: "analytics.jsonl" in the data folder.

#include "engine/platform/EventLog.h"

namespace engine {

class Analytics {
public:
    /// Starts the package: writes an "initialize" event the first time it is called.
    static void Initialize();
    static bool IsInitialized();
    /// Any other event the game reports.
    static void Report(const std::string& event, const nlohmann::json& fields = nlohmann::json::object());
    /// The log behind the facade (tests read its lines).
    static EventLog& Events();
    /// Back to not initialised, with an empty record (tests).
    static void Reset();
};

}  // namespace engine

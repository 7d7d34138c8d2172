/*
 * Writes analytics events to one shared log, with a flag that limits the "initialize" event to one
 * until a reset.
 */
#include "engine/platform/Analytics.h"

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
bool g_initialized = false;
}

EventLog& Analytics::Events() {
    static EventLog log("analytics.jsonl");
    return log;
}

void Analytics::Initialize() {
    if (g_initialized) return;
    g_initialized = true;
    Events().Write("initialize");
}

bool Analytics::IsInitialized() { return g_initialized; }

// Works before Initialize() too; the flag is not checked.
void Analytics::Report(const std::string& event, const nlohmann::json& fields) { Events().Write(event, fields); }

void Analytics::Reset() {
    g_initialized = false;
    // Empties the lines in memory; those already in the file stay.
    Events().Clear();
}

}  // namespace engine

namespace {
const engine::ProcessReset kProcessReset("analytics", &engine::Analytics::Reset);
}  // namespace

/*
 * Logs level progress and start-up as events in one shared log. The level last started is
 * remembered, so that a failure, or a completion without a number, can name it.
 */
#include "engine/platform/PublisherSdk.h"

#include "engine/core/ProcessState.h"
#include "engine/platform/JsonFloat.h"

namespace engine {

namespace {
bool g_initialized = false;
// Stays -1 until a level starts; events that use it before then carry -1.
int g_level = -1;
}  // namespace

EventLog& PublisherSdk::Events() {
    static EventLog log("publisher.jsonl");
    return log;
}

void PublisherSdk::Initialize() {
    if (g_initialized) return;
    // Set before the event is raised, so a listener sees IsInitialized() as true and a nested
    // Initialize() returns at once.
    g_initialized = true;
    Events().Write("initialize");
    onInitialized.Raise();
}

bool PublisherSdk::IsInitialized() { return g_initialized; }

void PublisherSdk::LevelStarted(int level) {
    g_level = level;
    Events().Write("level_started", {{"level", level}});
}

void PublisherSdk::LevelCompleted(int level) { Events().Write("level_completed", {{"level", level}}); }

void PublisherSdk::LevelCompleted() { LevelCompleted(g_level); }

void PublisherSdk::LevelFailed(const std::string& reason, float progress) {
    // JsonFloat makes a progress of 0.1f read as 0.1 in the log.
    Events().Write("level_failed", {{"level", g_level}, {"reason", reason}, {"progress", JsonFloat(progress)}});
}

void PublisherSdk::Reset() {
    g_initialized = false;
    g_level = -1;
    Events().Clear();
    onInitialized.Clear();
}

}  // namespace engine

namespace {
const engine::ProcessReset kProcessReset("publisher", &engine::PublisherSdk::Reset);
}  // namespace

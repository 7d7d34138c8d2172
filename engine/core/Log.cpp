/*
 * Filters log lines by a process-wide level and passes the rest to the sink, or to standard error
 * when none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
LogLevel g_level = LogLevel::Info;
// Built on first use, so static initialisers in other files can set or read it in any order.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
void ResetLevel() { g_level = LogLevel::Info; }
const char* Name(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "";
    }
}
// The level is process state; the sink belongs to whoever set it (a test's capture).
const ProcessReset kReset("log level", &ResetLevel);
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetSink(LogSink sink) { Sink() = std::move(sink); }
const LogSink& Log::CurrentSink() { return Sink(); }

void Log::Write(LogLevel level, const std::string& text) {
    // Repeats the test in Put for direct callers: at Warning (2), an Info line (1) stops here.
    if (level < g_level) return;
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", Name(level), text.c_str());
}

}  // namespace engine

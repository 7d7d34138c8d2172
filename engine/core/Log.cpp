#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogLevel g_level = LogLevel::Info;
std::function<void(LogLevel, const std::string&)>& Sink() {
    static std::function<void(LogLevel, const std::string&)> sink;
    return sink;
}
const char* Name(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "";
    }
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetSink(std::function<void(LogLevel, const std::string&)> sink) { Sink() = std::move(sink); }

void Log::Write(LogLevel level, const std::string& text) {
    if (level < g_level) return;
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", Name(level), text.c_str());
}

}  // namespace engine

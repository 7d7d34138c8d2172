#pragma once
// Leveled development log. Lines go to standard error as "[level] text"; a test can capture them
// (engine/core/LogCapture.h).

#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };
using LogSink = std::function<void(LogLevel, const std::string&)>;

class Log {
public:
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    /// Replaces the sink (nullptr restores standard error).
    static void SetSink(LogSink sink);
    /// The sink in use (empty for standard error).
    static const LogSink& CurrentSink();
    static void Write(LogLevel level, const std::string& text);

    // A line below the level is not even put together.
    template <class... Args> static void Debug(const Args&... args) { Put(LogLevel::Debug, args...); }
    template <class... Args> static void Info(const Args&... args) { Put(LogLevel::Info, args...); }
    template <class... Args> static void Warning(const Args&... args) { Put(LogLevel::Warning, args...); }
    template <class... Args> static void Error(const Args&... args) { Put(LogLevel::Error, args...); }

    template <class... Args> static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }

private:
    template <class... Args> static void Put(LogLevel level, const Args&... args) {
        if (level >= Level()) Write(level, Join(args...));
    }
};

}  // namespace engine

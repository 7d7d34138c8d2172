#pragma once
// Collects log lines while alive instead of printing them, then puts back the sink that was in
// use before (so captures nest).

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line written since the capture began, oldest first.
    const std::vector<LogLine>& lines() const { return lines_; }
    /// The texts of the lines at `level`.
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    LogSink previous_;
    std::vector<LogLine> lines_;
};

}  // namespace engine

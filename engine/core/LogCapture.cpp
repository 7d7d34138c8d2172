/*
 * Swaps in a sink that stores lines and restores the previous one on destruction, so nested
 * captures must end in reverse order.
 */
#include "engine/core/LogCapture.h"

namespace engine {

LogCapture::LogCapture() : previous_(Log::CurrentSink()) {
    // The sink holds this object's address.
    Log::SetSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : lines_)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

}  // namespace engine

#pragma once
// Screenshots to PNG. Capture() asks for the next drawn frame; the runner writes every asked
// capture after it has drawn the frame, through a hook it sets (the renderer's SavePNG). Without
// a hook (a headless run that draws nothing) captures are reported once and dropped.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ScreenCapture {
public:
    /// Writes the last drawn frame to a path; false with a reason on failure.
    using Writer = std::function<bool(const std::string& path, std::string* error)>;

    /// Asks for a PNG of this frame, at window size (size factor 1), written to `path`.
    static void Capture(const std::string& path);
    /// Captures asked and not yet written, oldest first.
    static const std::vector<std::string>& Pending();

    /// Set by the runner (nullptr: nothing draws).
    static void SetWriter(Writer writer);
    static bool hasWriter();
    /// Called by the runner after drawing: writes every pending capture; returns how many were written.
    static int WritePending();
    /// Drops pending captures and the writer (tests).
    static void Reset();

    /// WIDTH "x" HEIGHT "_" yyyy-MM-dd_HH-mm-ss.fff ".png", in local time now (a file name only:
    /// nothing in the simulation reads it).
    static std::string FileName(int width, int height);
    static std::string FileName(int width, int height, std::chrono::system_clock::time_point when);
};

}  // namespace engine

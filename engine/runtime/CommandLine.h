#pragma once
// The game's command line, parsed into Options. Flags take their value as the next argument or
// after '=' (`--frames 60`, `--frames=60`). A bad command line gives a one-line error naming the
// flag (values quoted short and escaped); the caller prints it with a pointer to --help and exits
// with status 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A screenshot to take once the run clock reaches `time`.
struct ScreenshotRequest {
    double time = 0.0;   ///< run seconds (sum of frame times since the start)
    std::string path;    ///< PNG file
};

/// The shortest frame time --dt takes, seconds.
constexpr float kMinimumFrameTime = 1.0e-4f;

struct Options {
    bool help = false;                  ///< print usage and exit
    bool headless = false;              ///< no window, no sound, fixed frame time
    std::optional<uint64_t> frames;     ///< stop after this many frames
    std::optional<double> seconds;      ///< stop once the run clock reaches this many seconds
    std::optional<float> dt;            ///< fixed frame time in seconds (headless default 1/60)
    uint64_t seed = 1;                  ///< seeds World::random()
    std::string dataDir;                ///< settings and event logs (empty: the default folder)
    std::string script;                 ///< input script file
    std::vector<ScreenshotRequest> screenshots;  ///< in the order given
    std::string dumpState;              ///< JSON state dump written at exit
    std::string scene;                  ///< scene to start in (empty: Scenes::Default())
    int width = 540;                    ///< window or screenshot width, pixels
    int height = 960;                   ///< window or screenshot height, pixels

    /// The frame time a run uses: --dt, else 1/60 headless, else none (real time).
    std::optional<float> FixedFrameTime() const;
};

struct CommandLineResult {
    Options options;
    std::string error;  ///< one line naming the bad flag or value; empty when parsing succeeded
    bool ok() const { return error.empty(); }
};

class CommandLine {
public:
    /// Parses `argv[1..argc)`.
    static CommandLineResult Parse(int argc, const char* const* argv);
    /// Parses arguments (without the program name).
    static CommandLineResult Parse(const std::vector<std::string>& arguments);
    /// The usage text, several lines, ending with a newline, for the game's command and folder.
    static std::string Usage(const std::string& program, const std::string& dataFolder);
};

}  // namespace engine

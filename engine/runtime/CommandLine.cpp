/*
 * Turns the argument list into Options in one left-to-right pass that stops at the first problem.
 * Each flag that takes a value picks a small closure; the value is then fetched, from after '=' or
 * from the next argument, and handed to it, so both spellings meet the same checks. A closure
 * returns an error text, empty for success, and the loop puts the flag in front of it. Options are
 * filled in as the pass goes, so a failed result still holds whatever was accepted earlier; look
 * at ok() before using them.
 */
#include "engine/runtime/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "engine/runtime/TextParsing.h"

namespace engine {

namespace {

// The end check refuses trailing text: for "60x" from_chars reads 60 and stops at the x. `value`
// has been overwritten by then, so look at the result before using it. A number too large for 64
// bits fails through the error code.
bool ParseUnsigned(const std::string& text, uint64_t& value) {
    if (text.empty() || text[0] == '+' || text[0] == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Takes a leading '-', so "-5" parses and it is the caller's range test that turns it down.
bool ParseInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& value) { return ParseFiniteNumber(text, value); }

}  // namespace

// dt is tested first, so --dt 0.02 gives 0.02 with or without --headless.
std::optional<float> Options::FixedFrameTime() const {
    if (dt) return dt;
    if (headless) return 1.0f / 60.0f;
    return std::nullopt;
}

CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program name; with no further arguments the list is empty and
    // parses to the defaults.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

CommandLineResult CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    Options& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so `--script=a=b` gives the value "a=b". `--frames=` gives
        // an empty value rather than none, so the next argument is not consumed in its place.
        if (const size_t equals = flag.find('='); flag.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        // Flags without a value.
        if (flag == "--help" || flag == "-h" || flag == "--headless") {
            if (inlineValue) return fail(flag + " takes no value");
            if (flag == "--headless")
                o.headless = true;
            else
                o.help = true;
            // Parsing goes on after --help, so a bad flag later in the line still makes the result
            // an error.
            continue;
        }

        using Apply = std::function<std::string(const std::string&)>;  // returns an error or ""
        // Chosen by the branches below and run once the value is known. The last branch returns,
        // so it is set whenever it is called.
        Apply apply;
        if (flag == "--frames") {
            apply = [&](const std::string& v) -> std::string {
                uint64_t n = 0;
                if (!ParseUnsigned(v, n)) return "expects a whole number of frames, got " + Quote(v);
                o.frames = n;
                return "";
            };
        } else if (flag == "--seconds") {
            apply = [&](const std::string& v) -> std::string {
                double s = 0.0;
                if (!ParseSeconds(v, s) || s < 0.0) return "expects seconds >= 0, got " + Quote(v);
                o.seconds = s;
                return "";
            };
        } else if (flag == "--dt") {
            apply = [&](const std::string& v) -> std::string {
                // The floor is tested on the float that gets stored: 0.0001 narrows to exactly
                // kMinimumFrameTime and passes, 0.00009 is refused.
                double s = 0.0;
                // Below the floor a run would take forever to get anywhere (0 and denormals never do).
                if (!ParseSeconds(v, s) || float(s) < kMinimumFrameTime || s > 1.0)
                    return "expects a frame time in seconds, 0.0001 <= dt <= 1, got " + Quote(v);
                o.dt = float(s);
                return "";
            };
        } else if (flag == "--seed") {
            apply = [&](const std::string& v) -> std::string {
                if (!ParseUnsigned(v, o.seed)) return "expects a whole number >= 0, got " + Quote(v);
                return "";
            };
        } else if (flag == "--data-dir" || flag == "--script" || flag == "--dump-state" || flag == "--scene") {
            std::string* target = flag == "--data-dir" ? &o.dataDir
                                  : flag == "--script" ? &o.script
                                  : flag == "--dump-state" ? &o.dumpState
                                                         : &o.scene;
            // `target` is captured by value because the variable ends with this branch, while the
            // closure runs after it.
            apply = [target](const std::string& v) -> std::string {
                if (v.empty()) return "expects a non-empty value";
                *target = v;
                return "";
            };
        } else if (flag == "--screenshot") {
            apply = [&](const std::string& v) -> std::string {
                // Splits at the first colon, so the path may hold more of them: "1.5:a:b.png" is
                // time 1.5 and file "a:b.png".
                const size_t colon = v.find(':');
                double t = 0.0;
                if (colon == std::string::npos || colon + 1 == v.size())
                    return "expects TIME:FILE, got " + Quote(v);
                if (!ParseSeconds(v.substr(0, colon), t) || t < 0.0)
                    return "expects TIME:FILE with TIME in seconds >= 0, got " + Quote(v);
                // Repeats add up here, whereas repeating a flag such as --frames keeps the last
                // value.
                o.screenshots.push_back({t, v.substr(colon + 1)});
                return "";
            };
        } else if (flag == "--width" || flag == "--height") {
            int* target = flag == "--width" ? &o.width : &o.height;
            apply = [target](const std::string& v) -> std::string {
                int n = 0;
                if (!ParseInt(v, n) || n < 16 || n > 8192) return "expects pixels from 16 to 8192, got " + Quote(v);
                *target = n;
                return "";
            };
        } else {
            // Quotes the argument as typed, including any "=value" already cut from `flag`.
            return fail("unknown option " + Quote(arguments[i]));
        }

        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // The next argument is taken whatever it looks like: `--script --headless` names a
            // script "--headless" and leaves headless off. The ++i keeps the loop from reading the
            // value as a flag.
            if (i + 1 >= arguments.size()) return fail(flag + " needs a value");
            value = arguments[++i];
        }
        if (std::string error = apply(value); !error.empty()) return fail(flag + " " + error);
    }
    return result;
}

// The defaults shown (540 x 960, 1/60, seed 1) are plain text here, so change them together with
// Options and FixedFrameTime.
std::string CommandLine::Usage(const std::string& program, const std::string& dataFolder) {
    return "usage: " + program + " [options]\n"
           "  --headless            no window and no sound; fixed frame time\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of run time\n"
           "  --dt SECONDS          fixed frame time (headless default 1/60)\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --data-dir DIR        folder for settings.db and event logs\n"
           "                        (default $XDG_DATA_HOME/" + dataFolder + " or ~/.local/share/" + dataFolder + ")\n"
           "  --script FILE         input script: timed taps, drags, keys, button presses\n"
           "  --screenshot T:FILE   write a PNG once T seconds have run (repeatable)\n"
           "  --dump-state FILE     write shared state and settings as JSON at exit\n"
           "  --scene NAME          scene to start in\n"
           "  --width PX, --height PX  window and screenshot size (default 540 x 960)\n"
           "  --help                this text\n"
           "A headless run with neither --frames nor --seconds stops after its last screenshot\n"
           "and script line.\n";
}

}  // namespace engine

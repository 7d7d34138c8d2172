/*
 * Carries one run of the game from parsed options to an exit status. Main parses and hands over to
 * Run, which checks script, scene and font first, then sets up the data folder, world and
 * renderer, loads the scene and loops over frames. Each pass feeds the script, steps the world,
 * adds to the run clock, draws if needed and saves the screenshots that are due. Input, Settings,
 * EventLog, Haptics and ScreenCapture are process-wide, so RunScope resets them on each return
 * after the checks. It is declared before the world and the renderer and so is destroyed after
 * both.
 */
#include "engine/runtime/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/InputScript.h"
#include "engine/runtime/StateDump.h"
#include "engine/runtime/TextParsing.h"
#include "engine/settings/Settings.h"

namespace engine {

namespace {

constexpr double kDueTolerance = 1e-6;  // float frame times summed: 60 x (1/60.f) may miss 1 by a hair
// Messages go to stderr; stdout carries the usage text.
void Say(const std::string& program, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), line.c_str());
}

// Puts the separator before each name once the text has content, so "A" and "B" give "A, B"; an
// empty list reads "none" in the message.
std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// Puts things back as a run found them, whichever way it ends.
struct RunScope {
    bool overrodeDataDirectory = false;
    ~RunScope() {
        // An override that was already set is left alone unless this run replaced it.
        if (overrodeDataDirectory) DataDirectory::SetOverride({});
        ScreenCapture::Reset();
        Haptics::CloseDevice();
        EventLog::SetDirectory({});
        // Replacing the store closes the settings file. The world is already gone by now, and its
        // going away has committed the writes still held for the end of a frame.
        Settings::UseMemory();
        Input::Reset();
        // Last, after the renderer is gone: SDL keeps video and event state until told to quit.
        if (SDL_WasInit(0) != 0) SDL_Quit();
    }
};

}  // namespace

int Runner::Main(int argc, const char* const* argv, const GameIdentity& identity) {
    const CommandLineResult parsed = CommandLine::Parse(argc, argv);
    if (!parsed.ok()) {
        Say(identity.program, parsed.error + " (see " + identity.program + " --help)");
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(CommandLine::Usage(identity.program, identity.dataFolder).c_str(), stdout);
        return 0;
    }
    return Run(parsed.options, identity);
}

int Runner::Run(const Options& options, const GameIdentity& identity) {
    auto say = [&](const std::string& line) { Say(identity.program, line); };
    // Main answers help itself; this serves callers that come to Run directly.
    if (options.help) {
        std::fputs(CommandLine::Usage(identity.program, identity.dataFolder).c_str(), stdout);
        return 0;
    }
    if (options.headless) {
        // Nothing headless may need a display or a sound card, should SDL start at all.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // ---- everything that can be wrong with the input is checked before anything runs ----
    InputScript script;
    if (!options.script.empty()) {
        std::string error;
        if (!script.Load(options.script, &error)) {
            say(error);
            return 2;
        }
    }
    // The default may be empty too; then the check below is passed over and the run starts without
    // loading a scene.
    const std::string scene = options.scene.empty() ? Scenes::Default() : options.scene;
    if (!scene.empty() && !Scenes::Find(scene)) {
        say((options.scene.empty() ? "the default scene " : "--scene ") + Quote(scene) +
            ": no such scene (known: " + Join(Scenes::Names()) + ")");
        return 2;
    }
    const bool window = !options.headless;
    // A headless run without screenshots makes no renderer at all, so later code has to test the
    // pointer before drawing.
    const bool draws = window || !options.screenshots.empty();
    RendererDef def;
    def.width = options.width;
    def.height = options.height;
    def.window = window;
    def.title = identity.windowTitle;
    if (draws && !std::filesystem::exists(def.fontPath)) {
        say("font not found: " + def.fontPath + " (install fonts-dejavu-core)");
        return 1;
    }

    RunScope restore;
    DataDirectory::SetFolderName(identity.dataFolder);
    Input::Reset();

    // ---- data folder: settings and event logs ----
    if (!options.dataDir.empty()) {
        // Must come before Ensure and Path below, which settle where the settings and logs go.
        DataDirectory::SetOverride(options.dataDir);
        restore.overrodeDataDirectory = true;
    }
    std::string folderError;
    if (DataDirectory::Ensure(&folderError)) {
        Settings::OpenFile(DataDirectory::Path() / "settings.db");
        EventLog::SetDirectory(DataDirectory::Path());
    } else {
        Log::Warning("data folder: ", folderError, "; settings and event logs are kept in memory only");
        Settings::UseMemory();
    }

    // ---- world and renderer ----
    World world;
    world.random().Seed(options.seed);
    const std::optional<float> fixed = options.FixedFrameTime();
    // Raises the world's frame time cap to the fixed step when the step is longer: a step of 0.5 s
    // against a cap of 0.1 s makes the cap 0.5 s. A shorter step leaves the cap as it was.
    if (fixed) world.time().maximumDeltaTime = std::max(world.time().maximumDeltaTime, *fixed);

    std::unique_ptr<Renderer> renderer;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // Set but empty counts as not chosen.
    const bool driverChosen = chosen && *chosen;
    auto noDisplay = [&] {
        say("cannot open a window: no display found (start the game in an X11 or Wayland desktop session, or "
            "use --headless)");
        return 1;
    };
    // Without a display to talk to, say so before the video back-end starts (and prints its own
    // complaints).
    if (window && !driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return noDisplay();
    if (draws) {
        std::string error;
        renderer = Renderer::Create(def, &error);
        if (!renderer) {
            if (window)
                say("cannot open a window: " + error +
                    " (run under a desktop session with libsdl2 installed, or use --headless)");
            else
                say("cannot draw screenshots: " + error + " (install libsdl2-2.0-0 and libsdl2-ttf-2.0-0)");
            return 1;
        }
        // With no display SDL falls back to drivers that show nothing; unless asked for by
        // SDL_VIDEODRIVER, that is a window that failed to open.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (window && driver && !driverChosen && (std::string(driver) == "offscreen" || std::string(driver) == "dummy"))
            return noDisplay();
        // Taken from the renderer rather than the options, so that touch positions relate to the
        // surface really drawn.
        Input::SetScreenSize({renderer->width(), renderer->height()});
        // The writer keeps a plain pointer, so it may be called only while the renderer lives,
        // which is until Run returns.
        Renderer* target = renderer.get();
        ScreenCapture::SetWriter(
            [target](const std::string& path, std::string* error) { return target->SavePNG(path, error); });
        if (window) Haptics::OpenDevice();
    } else {
        Input::SetScreenSize({options.width, options.height});
    }

    // Loaded last, so that objects starting up already find the settings, the random seed and the
    // screen size in place.
    if (!scene.empty()) world.LoadSceneNow(scene);

    // ---- frames ----
    std::vector<ScreenshotRequest> shots = options.screenshots;
    // Sorted by time so that one index can walk the list; shots with equal times keep the order
    // they were given in.
    std::stable_sort(shots.begin(), shots.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.time < b.time; });
    size_t nextShot = 0;
    int status = 0;
    double clock = 0.0;  // run seconds: frame times summed, before the time scale
    uint64_t frames = 0;
    // Asked before each frame. Whichever limit is reached first ends the run, and a limit of 0
    // ends it before the first frame. A window without limits goes on until PollEvents returns
    // false.
    auto done = [&] {
        if (options.frames && frames >= *options.frames) return true;
        if (options.seconds && clock >= *options.seconds - kDueTolerance) return true;
        // Headless with no limit: stop once the script and the screenshots are through.
        if (!window && !options.frames && !options.seconds)
            return frames > 0 && script.finished() && nextShot == shots.size();
        return false;
    };

    // A window reads the clock (for its frame time, or with --dt only to pace frames); a headless
    // run never looks at one.
    const uint64_t ticksPerSecond = window ? SDL_GetPerformanceFrequency() : 1;
    uint64_t last = window ? SDL_GetPerformanceCounter() : 0;
    while (!done()) {
        const uint64_t frameStart = window ? SDL_GetPerformanceCounter() : 0;
        // Leaves the loop only: the missed screenshots are still reported and the state dump is
        // still written.
        if (window && !renderer->PollEvents()) break;
        float dt = 0.0f;
        if (fixed) {
            dt = *fixed;
        } else {
            // The first frame has no earlier one to measure from and takes the target's length,
            // 1/60 s at 60. The lower bound of 1 keeps a target of 0 from dividing by zero.
            dt = frames == 0 ? 1.0f / float(std::max(1, world.time().targetFrameRate))
                             : float(double(frameStart - last) / double(ticksPerSecond));
        }
        last = frameStart;

        // Runs before the step, with the clock at the frame's start, so input due by then is seen
        // by this frame.
        script.Advance(clock, world);
        world.Frame(dt);
        // Adds the time the world counted, not dt, so the run clock agrees with the world even
        // where it shortened a long frame.
        clock += world.time().unscaledDeltaTime;
        ++frames;

        // Compared with the clock after the step: at 1/60 s a frame, a shot at 1 s is taken after
        // frame 60, even if the sum falls just short of 1.
        const bool shotDue = nextShot < shots.size() && shots[nextShot].time <= clock + kDueTolerance;
        // A window draws every frame; a headless run draws only those that a screenshot or a
        // pending capture needs.
        if (renderer && (window || shotDue || !ScreenCapture::Pending().empty())) renderer->Draw(world);
        // Several shots due in one frame save the same picture. A failed save makes the exit
        // status 1 but does not stop the run.
        while (nextShot < shots.size() && shots[nextShot].time <= clock + kDueTolerance) {
            const ScreenshotRequest& shot = shots[nextShot++];
            std::string error;
            if (!renderer->SavePNG(shot.path, &error)) {
                say("screenshot " + Printable(shot.path, kPathLimit) + ": " + Printable(error, kPathLimit));
                status = 1;
            }
        }
        // Comes after Draw, as captures asked for during the step want the frame just drawn.
        ScreenCapture::WritePending();

        // Sleeps away what is left of the frame. At 60 the budget is 16.67 ms; with 10 ms spent
        // the delay is 6 ms, the fraction being cut off. A target of 0 or below means no pacing.
        if (window && world.time().targetFrameRate > 0) {
            const double budget = 1.0 / world.time().targetFrameRate;
            const double spent = double(SDL_GetPerformanceCounter() - frameStart) / double(ticksPerSecond);
            if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
        }
    }
    for (; nextShot < shots.size(); ++nextShot)
        Log::Warning("screenshot ", shots[nextShot].path, " at ", shots[nextShot].time,
                     " s not taken: the run ended at ", clock, " s");

    // Written while the world is still alive, since the dump lists its objects.
    if (!options.dumpState.empty()) {
        std::string error;
        if (!StateDump::Write(options.dumpState, &world, &error)) {
            say("--dump-state: " + Printable(error, kPathLimit));
            status = 1;
        }
    }
    return status;
}

}  // namespace engine

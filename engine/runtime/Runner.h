#pragma once
// Runs the game from its command line: opens the settings and event logs in the data folder,
// seeds the random source, makes the renderer (a window by default; headless, an off-screen
// surface only when a screenshot is asked), loads the scene, steps frames (window: real frame
// time at the target frame rate; headless: the fixed frame time), feeds the input script, takes
// screenshots when the run clock reaches their times and writes the state dump at exit.
//
// Exit status: 0 done; 1 the window, font or an output file failed; 2 bad command line, script
// or scene name (reported before anything runs).

#include "engine/runtime/CommandLine.h"
#include "engine/runtime/GameIdentity.h"

namespace engine {

class Runner {
public:
    /// Runs as `options` say and returns the exit status; messages and the data folder and
    /// window title are the game's, from `identity`.
    static int Run(const Options& options, const GameIdentity& identity = {});
    /// Parses the command line, prints errors and usage, runs. What main() calls.
    static int Main(int argc, const char* const* argv, const GameIdentity& identity);
};

}  // namespace engine

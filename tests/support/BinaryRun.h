#pragma once
// Runs the game binary headless from the loader in a folder of the test's own: a fresh data
// folder "data" there, the input script "script.txt" there, HOME pointed there and no display;
// returns the state dump written at the end.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gametest {

/// A drag as script commands from `t`: press at `from`, move to `to`, hold there while the item
/// catches up with the pointer, release at 0.8 s.
inline std::string HeldDrag(double t, double fromX, double fromY, double toX, double toY) {
    std::ostringstream drag;
    drag << t << " down " << fromX << ' ' << fromY << '\n'
         << t + 0.1 << " move " << (fromX + toX) / 2 << ' ' << (fromY + toY) / 2 << '\n'
         << t + 0.3 << " move " << toX << ' ' << toY << '\n'
         << t + 0.8 << " up " << toX << ' ' << toY << '\n';
    return drag.str();
}

/// The board tutorial's two drags on a first run, between screen points of the board phase: the
/// offer in the middle shop cell (the tutorial's booster) onto the cell the tutorial lights for
/// it, and the offer in the left shop cell (the soldier item the tutorial's ROLL brings) onto the
/// first soldier item's cell. Each takes 0.8 s; at another step it does nothing or places that
/// offer (a drop on a taken cell goes back unpaid).
inline std::string TutorialBoosterDrag(double t) { return HeldDrag(t, 540, 444.54, 540, 735.53); }
inline std::string TutorialMergeDrag(double t) { return HeldDrag(t, 257.33, 444.54, 540, 868.55); }

/// The dump of a run of `seconds` with `seed` in `dir`; a failed exit fails the test.
/// A `scene` named starts the run there instead of in the loader; `extra` options are added as
/// they stand (e.g. a --screenshot, so that the run draws). With `freshData` false the data folder
/// of the previous run in `dir` is kept, as a player's is between two starts of the game.
inline nlohmann::json RunBinary(const std::filesystem::path& dir, int seed, double seconds, const std::string& scene = "",
                                const std::string& extra = "", bool freshData = true) {
    std::ostringstream command;
    command << "cd '" << dir.string() << "' && " << (freshData ? "rm -rf data && " : "") << "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" << dir.string()
            << "' '" MERGEGUARD_BINARY "' --headless --seed " << seed << (scene.empty() ? "" : " --scene " + scene)
            << " --data-dir data --script script.txt --seconds " << seconds
            << " --dump-state dump.json " << extra << " >out.txt 2>err.txt";
    const int raw = std::system(command.str().c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command.str();
    std::ifstream in(dir / "dump.json");
    return nlohmann::json::parse(in);
}

}  // namespace gametest

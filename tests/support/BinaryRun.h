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

/// The dump of a run of `seconds` with `seed` in `dir`; a failed exit fails the test.
/// A `scene` named starts the run there instead of in the loader.
inline nlohmann::json RunBinary(const std::filesystem::path& dir, int seed, double seconds, const std::string& scene = "") {
    std::ostringstream command;
    command << "cd '" << dir.string() << "' && rm -rf data && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" << dir.string()
            << "' '" MERGEGUARD_BINARY "' --headless --seed " << seed << (scene.empty() ? "" : " --scene " + scene)
            << " --data-dir data --script script.txt --seconds " << seconds
            << " --dump-state dump.json >out.txt 2>err.txt";
    const int raw = std::system(command.str().c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command.str();
    std::ifstream in(dir / "dump.json");
    return nlohmann::json::parse(in);
}

}  // namespace gametest

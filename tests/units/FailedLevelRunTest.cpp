// The game binary, headless, from the loader through Start and a whole failed first level: the
// input script presses Start, places the free soldier item, then presses Battle for every wave;
// one soldier item is not enough to hold the wall against the boss.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

TEST(FailedLevelRun, FromTheLoaderTheFirstLevelIsPlayedToItsFailAndTheDumpShowsIt) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("units-run-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "script.txt");
        script << "6 press StartButton\n";
        script << "6.1 drag-object BoardItem_Soldier1 Cell02 0.8\n";  // the Battle button needs a soldier item
        for (int t = 7; t < 170; t += 2) {
            script << t << " press BattleButton\n";
            script << t << " press PickButton\n";  // the upgrade card offered between waves
        }
    }
    const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + dir.string() +
                                "' '" MERGEGUARD_BINARY "' --headless --seed 3 --data-dir data --script script.txt"
                                " --seconds 172 --dump-state dump.json >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0);

    std::ifstream in(dir / "dump.json");
    const nlohmann::json dump = nlohmann::json::parse(in);
    const auto& globals = dump.at("state").at("Globals");
    EXPECT_EQ(globals.at("winFailActive"), true) << "the boss broke the wall";
    EXPECT_EQ(globals.at("gameActive"), false);
    EXPECT_EQ(globals.at("chapterLevel"), 2) << "it fell in the last of the three waves";
    EXPECT_EQ(globals.at("currentLevelIndex"), 0);
    const auto& settings = dump.at("settings");
    EXPECT_EQ(settings.at("attemptcount0"), 1);
    EXPECT_EQ(settings.at("firststarttutorial"), 1);
    EXPECT_EQ(settings.at("bestscore0"), 2);
    fs::remove_all(dir);
}

// The game binary, headless, from the loader through Start and a whole failed first level: the
// input script presses Start, places the free soldier item, then presses Battle for every wave,
// turning down what the board tutorial offers; one soldier item and the hero's guns are not
// enough to hold the wall against the boss.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BinaryRun.h"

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
            // The booster the board tutorial offers after the first wave is dragged up and let go
            // over the field: it goes back to the shop unbought, and Battle can be pressed again.
            script << t << ".1 drag 540 444.54 540 1300 0.8\n";
        }
    }
    // Whether one soldier item and the hero's guns hold out depends on the run's draws; the first
    // of these seeds that loses is checked.
    nlohmann::json dump;
    for (int seed : {2, 3, 6, 7, 10, 13, 14, 16, 18, 20, 21, 31, 33, 34}) {
        dump = gametest::RunBinary(dir, seed, 172);
        if (dump.at("state").at("Globals").at("currentLevelIndex") == 0) break;
    }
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

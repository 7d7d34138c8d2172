// The game binary, headless, from the loader through a whole won first level by taps and drags
// alone: the script presses Start, places the free soldier item on a spawner cell, then presses
// Battle (and picks the offered card) for every wave and Next on the win panel. Soldiers fall
// through the board, ride the conveyor and fight; the stored level is raised and the stars paid.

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

TEST(WonLevelRun, FromTheLoaderTheFirstLevelIsWonByTapsAndDragsAndTheNextLevelLoads) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("board-win-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "script.txt");
        script << "6 press StartButton\n";
        script << "6.1 drag-object BoardItem_Soldier1 Cell02 0.8\n";
        for (int t = 7; t < 110; t += 2) {
            script << t << " press BattleButton\n";
            script << t << " press PickButton\n";
            script << t << " press NextButton\n";
            // The board tutorial: its booster, its ROLL, the soldier item that brings.
            script << gametest::TutorialBoosterDrag(t + 0.1);
            script << t << ".95 press RollButton\n";
            script << gametest::TutorialMergeDrag(t + 1.0);
        }
    }
    // Whether one soldier item holds out depends on the run's draws (money drops, the cards on
    // offer); the first of these seeds that wins is checked.
    nlohmann::json dump;
    for (int seed : {6, 9, 11, 12, 14}) {
        dump = gametest::RunBinary(dir, seed, 112);
        if (dump.at("settings").contains("level")) break;
    }
    const auto& globals = dump.at("state").at("Globals");
    const auto& settings = dump.at("settings");
    ASSERT_TRUE(settings.contains("level")) << "no seed won the level";
    EXPECT_EQ(settings.at("level"), 1) << "the win stored the next level";
    EXPECT_GT(settings.at("starAmount"), 0) << "Next paid the star reward";
    EXPECT_EQ(globals.at("currentLevelIndex"), 1) << "and reloaded into it";
    EXPECT_EQ(globals.at("winFailActive"), false);
    fs::remove_all(dir);
}

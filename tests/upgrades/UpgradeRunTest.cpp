// The game binary, headless: a card picked between the first two waves raises its level and
// value in the dump, the panel closes and the second wave can be fought.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status = -1;
    nlohmann::json dump;
    std::string output;
};

GameRun RunGame(const std::string& script, double seconds) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("upgrades-run-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + dir.string() +
                                "' '" MERGEGUARD_BINARY "' --headless --seed 5 --data-dir data --script script.txt"
                                " --seconds " + std::to_string(seconds) + " --dump-state dump.json >out.txt 2>&1";
    GameRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir / "dump.json");
    if (in) run.dump = nlohmann::json::parse(in, nullptr, false);
    std::ifstream out(dir / "out.txt");
    run.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    return run;
}

// Each card's level and value in the shared state.
const std::vector<std::pair<std::string, std::string>> kCardFields = {
    {"attackSpeedLevel", "attackSpeedUpgradeValue"}, {"ballMoveSpeedLevel", "ballMoveSpeedValue"},
    {"cannonBallLevel", "cannonBallValue"}, {"coinDropLevel", "coinDropProbabilityValue"},
    {"criticalChanceLevel", "criticalChanceUpgradeValue"}, {"criticalDamageLevel", "criticalDamageUpgradeValue"},
    {"damageLevel", "damageUpgradeValue"}, {"defenseLevel", "defenseUpgradeValue"},
    {"dodgeLevel", "dodgeUpgradeValue"}, {"energyEarnLevel", "energyEarnUpgradeValue"},
    {"energyRegenLevel", "energyRegenUpgradeValue"}, {"fireBallLevel", "fireBallValue"},
    {"itemLevelUpLevel", "itemLevelUpValue"}, {"luckLevel", "luckUpgradeValue"},
    {"maxHealthLevel", "maxHealthUpgradeValue"}, {"wallRegenLevel", "wallRegenUpgradeValue"},
    {"weaponMaxHealthLevel", "weaponMaxHealthUpgradeValue"},
};

}  // namespace

TEST(UpgradeRun, ACardPickedBetweenWavesShowsItsRaisedLevelInTheDump) {
    // Wave 1 is fought and cleared; the shop reopens 1.5 s later with the cards over it; the
    // middle card's pick button is tapped (at the middle of the screen, 118 below its centre);
    // 2 s later the panel closes and the run goes on, the board tutorial's booster is placed and
    // the second battle starts.
    const GameRun run = RunGame("6 press StartButton\n"
                            "6.1 drag-object BoardItem_Soldier1 Cell02 0.3\n"
                            "6.7 press BattleButton\n"
                            "6.7 set Globals.enemySpawnActive 1\n"
                            "9 set Debug.clearWave 1\n"
                            "11 tap 540 842\n"
                            "13.1 drag 540 444.54 540 735.53 0.8\n"  // the board tutorial's booster
                            "14 press BattleButton\n",
                            14.5);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("script:"), std::string::npos) << "every press found its button\n" << run.output;
    const auto& globals = run.dump["state"]["Globals"];
    std::vector<std::string> raised;
    for (const auto& [level, value] : kCardFields) {
        if (globals[level] == 0) continue;
        raised.push_back(level);
        EXPECT_EQ(globals[level], 1) << level;
        EXPECT_GT(globals[value].get<double>(), 0.0) << value;
    }
    EXPECT_EQ(raised.size(), 1u) << "one card picked";
    EXPECT_TRUE(globals["gameActive"].get<bool>()) << "the panel closed";
    EXPECT_TRUE(globals["gameActive2"].get<bool>()) << "the second battle runs";
    EXPECT_EQ(globals["chapterLevel"], 1);
}

// Before the pick the run is paused behind the panel, and the first shop of a run offers none.
TEST(UpgradeRun, ThePanelPausesTheRunBetweenWavesOnly) {
    const GameRun atStart = RunGame("6 press StartButton\n", 8.0);
    ASSERT_EQ(atStart.status, 0) << atStart.output;
    EXPECT_TRUE(atStart.dump["state"]["Globals"]["gameActive"].get<bool>()) << "no cards at the first shop";

    const GameRun open = RunGame("6 press StartButton\n"
                             "6.1 drag-object BoardItem_Soldier1 Cell02 0.3\n"
                             "6.7 press BattleButton\n"
                             "6.7 set Globals.enemySpawnActive 1\n"
                             "9 set Debug.clearWave 1\n",
                             11.5);
    ASSERT_EQ(open.status, 0) << open.output;
    EXPECT_FALSE(open.dump["state"]["Globals"]["gameActive"].get<bool>()) << "paused while the cards are shown";
}

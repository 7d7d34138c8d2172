// The game binary, headless: a soldier placed, a battle started and its enemies killed; the kills'
// banknotes and the wave reward fly to the money counter, and the dump shows them in flight and
// then the wallet holding exactly one unit per note.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#ifdef MERGEGUARD_BINARY
namespace {

// Plays the scripted battle in a child process for the given seconds and returns the state dump. A
// missing or broken dump comes back as a discarded value, so callers check is_discarded() before
// reading it.
nlohmann::json RunUntil(const std::string& name, double seconds) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mergeguard-weapons-" + name + "-" + std::to_string(getpid()));
    // Clears what an earlier run under the same name and process id may have left, so the game
    // starts without saved data and the wallet at 0.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary: it closes at the end of this statement, so the script is complete
    // on disk before the game starts.
    std::ofstream(dir / "input.txt") << "6 press StartButton\n"
                                        "6.1 drag-object BoardItem_Soldier1 Cell02 1\n"
                                        "7.5 press BattleButton\n"
                                        "7.5 set Globals.enemySpawnActive 1\n"
                                        "9 set Debug.clearWave 1\n";
    std::ostringstream command;
    command << "env -u DISPLAY -u WAYLAND_DISPLAY \"" << MERGEGUARD_BINARY << "\" --headless --seconds " << seconds
            << " --data-dir \"" << (dir / "data").string() << "\" --script \"" << (dir / "input.txt").string()
            << "\" --dump-state \"" << (dir / "dump.json").string() << "\" > \"" << (dir / "out.txt").string()
            << "\" 2>&1";
    // EXPECT and not ASSERT, which cannot be used in a function returning a value; the folder is
    // also removed after a failed run.
    EXPECT_EQ(std::system(command.str().c_str()), 0);
    std::ifstream in(dir / "dump.json");
    // The last argument turns exceptions off, which gives the discarded value.
    nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    std::filesystem::remove_all(dir);
    return dump;
}

// Pickups on screen, by template.
std::map<std::string, int> PickupsInFlight(const nlohmann::json& dump) {
    std::map<std::string, int> counts;
    for (const auto& object : dump["objects"]) {
        const std::string path = object["path"].get<std::string>();
        // Counts a pickup by its sprite node, so its parent node does not count too. "Pickups/" is
        // 8 characters long: "Pickups/EnemyBanknote/Sprite" has its next slash at 21, and the 13
        // characters from 8 on give "EnemyBanknote".
        if (path.rfind("Pickups/", 0) == 0 && path.size() > 7 && path.find("/Sprite") != std::string::npos)
            ++counts[path.substr(8, path.find('/', 8) - 8)];
    }
    return counts;
}

}  // namespace

TEST(HeadlessRewards, KillsPayBanknotesThatReachTheCounterAndTheDumpShowsTheWallet) {
    // The script clears the wave at 9 s, so this dump is taken 0.3 s later, with the notes still
    // flying.
    const nlohmann::json flying = RunUntil("flying", 9.3);
    ASSERT_FALSE(flying.is_discarded());
    const std::map<std::string, int> notes = PickupsInFlight(flying);
    // at() throws on a missing key, so count() is asked first and no notes read as 0.
    const int killNotes = notes.count("EnemyBanknote") ? notes.at("EnemyBanknote") : 0;
    const int rewardNotes = notes.count("RewardBanknote") ? notes.at("RewardBanknote") : 0;
    EXPECT_GT(killNotes, 0) << "the killed carriers' money is on its way";
    EXPECT_GT(rewardNotes, 0) << "the cleared wave's reward is on its way";
    EXPECT_EQ(flying["state"]["Globals"]["moneyAmount"], 0) << "nothing is credited before arrival";

    // A second run from the beginning, not a continuation. Comparing its wallet with the notes of
    // the first run relies on the same script giving the same battle.
    const nlohmann::json landed = RunUntil("landed", 13.0);
    ASSERT_FALSE(landed.is_discarded());
    EXPECT_TRUE(PickupsInFlight(landed).empty());
    EXPECT_EQ(landed["state"]["Globals"]["moneyAmount"], killNotes + rewardNotes) << "one unit per note, once";
    EXPECT_GT(landed["state"]["Globals"]["killCounter"].get<int>(), 0);
}
#endif

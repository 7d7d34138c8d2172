// Weapon items strike in a battle played through the game binary by taps and drags alone. A
// returning player on the third level (arrow rain and crushing stone unlocked) places the free
// soldier item on a spawner cell, rolls the shop until a weapon item is offered, buys it onto the
// cell under the soldier item and presses Battle, for two waves. Soldiers falling through the
// board touch the weapon item, which strikes; the state dump's "Strikes" shows enemies killed by
// the strikes.
// Each step reads the previous run's dump and replays the whole script: a headless run is a
// function of its script.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Point {
    double x, y;
};

class StrikeRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mergeguard-strike-run-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// A fresh data folder: the board tutorial done, the third level stored, its unlock popups seen.
    void ThirdLevelSave() {
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        ASSERT_TRUE(engine::Settings::OpenFile(dir / "data" / "settings.db"));
        for (const char* key : {"tutorialsequence", "newitem_arrowrain", "newitem_crushingstone"})
            engine::Settings::SetInt(key, 1);
        engine::Settings::SetInt("itemdroptutorial", 7);
        engine::Settings::SetInt("level", 2);
        engine::Settings::UseMemory();
    }
    /// Runs the script so far for `seconds` and reads the dump.
    json Play(double seconds) {
        ThirdLevelSave();
        std::ofstream(dir / "input.txt") << script.str();
        std::ostringstream command;
        command << "env -u DISPLAY -u WAYLAND_DISPLAY '" << MERGEGUARD_BINARY << "' --headless --seed " << seed
                << " --seconds " << seconds << " --data-dir '" << (dir / "data").string() << "' --script '"
                << (dir / "input.txt").string() << "' --dump-state '" << (dir / "dump.json").string() << "' > '"
                << (dir / "out.txt").string() << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
        std::ifstream in(dir / "dump.json");
        return json::parse(in, nullptr, false);
    }
    void At(double t, const std::string& command) { script << t << ' ' << command << '\n'; }

    static std::optional<Point> PointOf(const json& dump, const std::string& name) {
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            if (path.substr(path.rfind('/') + 1) == name && object["point"].is_array())
                return Point{object["point"][0], object["point"][1]};
        }
        return std::nullopt;
    }
    /// The shop's offers (template name and screen point), left to right.
    static std::vector<std::pair<std::string, Point>> Offers(const json& dump) {
        std::vector<std::pair<std::string, Point>> offers;
        const std::string prefix = "ItemShop/ShopBackground/ShopCell/Window/";
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
                offers.push_back({path.substr(prefix.size()), Point{object["point"][0], object["point"][1]}});
        }
        return offers;
    }
    static std::string Drag(Point from, Point to) {
        std::ostringstream drag;
        drag << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 1.5";
        return drag.str();
    }

    /// Places the soldier and a weapon item under it and plays two waves; the dump after them
    /// (null when no weapon item came up in eight rolls).
    json PlayTwoWavesWithAWeaponItem(std::string* weapon) {
        script.str("");
        At(5.8, "press StartButton");
        json dump = Play(7.5);
        std::optional<Point> soldier;
        for (const auto& [name, point] : Offers(dump))
            if (name.find("Soldier") != std::string::npos) soldier = point;
        EXPECT_TRUE(soldier) << "the free soldier item is offered";
        if (!soldier) return nullptr;
        At(7.5, Drag(*soldier, *PointOf(dump, "Cell02")));
        At(9.5, "key m");  // the development key: 1000 money for the rolls
        double t = 10.0;
        for (int roll = 0; roll < 8; ++roll, t += 1.6) {
            dump = Play(t);
            for (const auto& [name, point] : Offers(dump)) {
                if (name.find("ArrowRain") == std::string::npos && name.find("CrushingStone") == std::string::npos)
                    continue;
                *weapon = name;
                At(t, Drag(point, *PointOf(dump, "Cell12")));
                At(t + 2.0, "press BattleButton");
                At(t + 32.0, "press PickButton");  // a card offered after the first wave
                At(t + 32.5, "press BattleButton");
                return Play(t + 64.0);
            }
            At(t, "press RollButton");
        }
        return nullptr;
    }

    fs::path dir;
    std::ostringstream script;
    int seed = 1;
};

TEST_F(StrikeRun, AWeaponItemUnderTheSoldierItemStrikesInTheBattleAndItsStrikesKill) {
    // Whether a falling soldier touches the weapon item while enemies are near, and whether a
    // hit is a kill, depends on the run's draws; the first of these seeds whose strikes kill is
    // checked.
    json dump;
    std::string weapon;
    for (int candidate : {1, 2, 6, 8, 10, 7, 3, 5}) {
        seed = candidate;
        weapon.clear();
        dump = PlayTwoWavesWithAWeaponItem(&weapon);
        if (!dump.is_null() && dump["state"]["Strikes"]["kills"].get<int>() > 0) break;
    }
    ASSERT_FALSE(dump.is_null()) << "a weapon item was offered";
    std::ifstream out(dir / "out.txt");
    const std::string output((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_EQ(output.find("script:"), std::string::npos) << output;
    const json& strikes = dump["state"]["Strikes"];
    const json& globals = dump["state"]["Globals"];
    const int launched = strikes["arrows"].get<int>() + strikes["stones"].get<int>();
    EXPECT_GT(launched, 0) << weapon << " struck";
    EXPECT_GT(strikes["hits"].get<int>(), 0);
    EXPECT_GT(strikes["kills"].get<int>(), 0) << weapon << "'s strikes killed";
    EXPECT_GE(globals["soulCount"].get<int>(), strikes["kills"].get<int>()) << "each kill counted a soul";
    EXPECT_EQ(globals["gameActive2"], false) << "the second wave ended";
    EXPECT_EQ(globals["chapterLevel"], 2) << "two waves were played";
    EXPECT_EQ(globals["winFailActive"], false);
}

}  // namespace

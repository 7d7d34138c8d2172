#pragma once
// A battle played through the game binary by an input script of taps and drags, built step by
// step: each step runs the script so far from a fresh copy of a stored save and reads the state
// dump at its end (what is on screen and where) to choose the next move. A headless run is a
// function of its seed, script and data folder, so every replay reaches the same state.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"

namespace scriptedrun {

namespace fs = std::filesystem;
using nlohmann::json;

/// A screen point in the script's reference pixels.
struct Point {
    double x, y;
};

/// A returning player on the third level: the board tutorial done, the arrow-rain and
/// crushing-stone unlock popups seen.
inline const std::vector<std::pair<std::string, int>> kThirdLevelSave = {
    {"tutorialsequence", 1}, {"itemdroptutorial", 7}, {"level", 2}, {"newitem_arrowrain", 1},
    {"newitem_crushingstone", 1}};

class ScriptedRun : public ::testing::Test {
protected:
    /// `name` tells this fixture's folder apart from other tests' (suites of other builds may run
    /// at the same time).
    explicit ScriptedRun(const std::string& name)
        : dir(fs::temp_directory_path() / ("mergeguard-" + name + "-" + std::to_string(getpid()))) {}
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs the script so far for `seconds` from a fresh data folder holding `stored`, and reads
    /// the dump (null when none was written).
    json Play(double seconds) {
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        EXPECT_TRUE(engine::Settings::OpenFile(dir / "data" / "settings.db"));
        for (const auto& [key, value] : stored) engine::Settings::SetInt(key, value);
        engine::Settings::UseMemory();
        std::ofstream(dir / "input.txt") << script.str();
        std::ostringstream command;
        command << "env -u DISPLAY -u WAYLAND_DISPLAY '" << MERGEGUARD_BINARY << "' --headless --seed " << seed;
        if (!scene.empty()) command << " --scene " << scene;
        command
                << " --seconds " << seconds << " --data-dir '" << (dir / "data").string() << "' --script '"
                << (dir / "input.txt").string() << "' --dump-state '" << (dir / "dump.json").string() << "' > '"
                << (dir / "out.txt").string() << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
        std::ifstream in(dir / "dump.json");
        return json::parse(in, nullptr, false);
    }
    /// What the last run printed.
    std::string Output() const {
        std::ifstream out(dir / "out.txt");
        return std::string((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    }
    void At(double t, const std::string& command) { script << t << ' ' << command << '\n'; }

    /// A new script: Start pressed at 5.8 s, the free soldier item dragged onto `cell` at 7.5 s
    /// and 1000 money taken with the development key at 9.5 s; the script goes on at 10 s. False
    /// when no soldier item was offered.
    bool StartWithTheFreeSoldierOn(const std::string& cell) {
        script.str("");
        At(5.8, "press StartButton");
        const json dump = Play(7.5);
        std::optional<Point> soldier;
        for (const auto& [name, point] : Offers(dump))
            if (name.find("Soldier") != std::string::npos) soldier = point;
        EXPECT_TRUE(soldier) << "the free soldier item is offered";
        if (!soldier) return false;
        At(7.5, Drag(*soldier, *PointOf(dump, cell)));
        At(9.5, "key m");
        return true;
    }

    /// The screen point of the first object named `name` that a camera sees.
    static std::optional<Point> PointOf(const json& dump, const std::string& name) {
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            if (path.substr(path.rfind('/') + 1) == name && object["point"].is_array())
                return Point{object["point"][0], object["point"][1]};
        }
        return std::nullopt;
    }
    /// The screen point of a board cell (its background: a cell the tutorial switched off takes
    /// no touches but still shows).
    static Point CellPoint(const json& dump, const std::string& cell) {
        const std::string end = "/" + cell + "/Sprites";
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            if (path.size() >= end.size() && path.substr(path.size() - end.size()) == end)
                return Point{object["point"][0], object["point"][1]};
        }
        ADD_FAILURE() << "no cell " << cell;
        return Point{0, 0};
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

    fs::path dir;
    std::ostringstream script;
    int seed = 1;
    std::string scene;  ///< the scene to start in; the game's start scene when empty
    std::vector<std::pair<std::string, int>> stored;  ///< the save every run starts from
};

}  // namespace scriptedrun

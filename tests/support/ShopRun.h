#pragma once
// A battle played through the game binary by taps and drags alone, as a returning player on the
// third level (board tutorial done, every soldier kind and the first weapon items in the shop,
// their unlock popups seen). The script grows step by step: each step replays the whole script
// (a headless run is a function of its script) and reads the dump to choose the next move, such
// as which shop offer to drag where.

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

namespace shoprun {

namespace fs = std::filesystem;
using nlohmann::json;

struct Point {
    double x, y;  ///< reference pixels, bottom-left origin
};

class ShopRun : public ::testing::Test {
protected:
    /// `name` tells this test's folder apart (one per process: other builds' suites may run too).
    explicit ShopRun(const std::string& name) : dir(fs::temp_directory_path() / (name + std::to_string(getpid()))) {}
    void SetUp() override {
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
    /// Runs the script so far for `seconds` from a fresh save and reads the dump.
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
    /// Adds `command` at run time `t` to the script.
    void At(double t, const std::string& command) { script << t << ' ' << command << '\n'; }

    /// The screen point of the first object named `name` that a camera sees.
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
    /// A drag of 1.5 s from `from` to `to`.
    static std::string Drag(Point from, Point to) {
        std::ostringstream drag;
        drag << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 1.5";
        return drag.str();
    }

    fs::path dir;
    std::ostringstream script;
    int seed = 1;
};

}  // namespace shoprun

// The pickup spawners played through the game binary (`--scene PickupSpawners`): while the battle
// runs each machine lands its products on the spawn points of its row, where they become
// touchable; STOP ends the battle and every machine ends at its next pass; BATTLE opens once they
// all have and starts them again.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BinaryRun.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const char* const kKinds[] = {"Axe", "Sword", "Elite", "Food", "Gold"};

struct Tally {
    std::map<std::string, int> made;       ///< products of each kind on the field
    std::map<std::string, int> touchable;  ///< of them, those that have landed
};

Tally Count(const json& dump) {
    Tally tally;
    for (const json& object : dump.at("objects")) {
        const std::string path = object.at("path");
        for (const std::string kind : kKinds) {
            const std::string root = "Pickups/" + kind;
            if (path == root + "/Picture/Body") ++tally.made[kind];
            if (path == root) ++tally.touchable[kind];
        }
    }
    return tally;
}

const json* Find(const json& dump, const std::string& path) {
    for (const json& object : dump.at("objects"))
        if (object.at("path") == path) return &object;
    return nullptr;
}

/// The default script: STOP at 6.2 s; a tap at 6.5 s, while the machines still wait out their
/// cool-downs, does nothing; by 8 s all have ended and the tap at 9 s starts the next battle.
json PlayUntil(const std::string& name, double seconds, const std::string& script =
        "6.2 tap 540 150\n6.5 tap 540 150\n9.0 tap 540 150\n") {
    const fs::path dir = fs::path(::testing::TempDir()) / ("pickup-spawners-" + name + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    json dump = gametest::RunBinary(dir, 1, seconds, "PickupSpawners");
    fs::remove_all(dir);
    return dump;
}

}  // namespace

TEST(PickupSpawnerRun, MachinesLandTheirProductsWhileTheBattleRunsAndEndWhenItStops) {
    const json stopping = PlayUntil("stopping", 6.6);
    const json stopped = PlayUntil("stopped", 8.5);
    const json again = PlayUntil("again", 9.1);

    // Passes at 0, 2.5, 5 s (axe, sword), 0, 4 s (elite), 0, 2, 4, 6 s (food), and two gold
    // every 1.5 s.
    const std::map<std::string, int> atStop{{"Axe", 3}, {"Sword", 3}, {"Elite", 2}, {"Food", 4}, {"Gold", 10}};
    for (const json* dump : {&stopping, &stopped}) {
        const Tally tally = Count(*dump);
        EXPECT_EQ(tally.made, atStop);
        EXPECT_EQ(tally.touchable, atStop);
    }
    const json* button = Find(stopping, "HUDCanvas/BattleButton");
    ASSERT_TRUE(button);
    EXPECT_EQ((*button)["text"], "BATTLE");
    EXPECT_EQ((*button)["interactable"], false) << "the machines still wait out their cool-downs";
    EXPECT_EQ((*Find(stopped, "HUDCanvas/BattleButton"))["interactable"], true);

    // Every landed product lies within 0.05 world units (8.3 reference pixels) of a spawn point of
    // its own row.
    for (const json& object : stopped.at("objects")) {
        const std::string path = object.at("path");
        if (path.rfind("Pickups/", 0) != 0 || path.find('/', 8) != std::string::npos) continue;
        const std::string kind = path.substr(8);
        double nearest = 1e9;
        for (int p = 1; p <= 3; ++p) {
            const json* ring = Find(stopped, "SpawnerField/" + kind + "Point" + std::to_string(p) + "/Ring");
            ASSERT_TRUE(ring) << kind;
            nearest = std::min(nearest, std::hypot(double(object["point"][0]) - double((*ring)["point"][0]),
                                                   double(object["point"][1]) - double((*ring)["point"][1])));
        }
        EXPECT_LE(nearest, 8.3 * std::sqrt(2.0) + 0.5) << path;
    }

    // The next battle: one more pass at once, its products still sliding (not yet touchable).
    const Tally next = Count(again);
    EXPECT_EQ(next.made, (std::map<std::string, int>{{"Axe", 4}, {"Sword", 4}, {"Elite", 3}, {"Food", 5}, {"Gold", 12}}));
    EXPECT_EQ(next.touchable, atStop);
    EXPECT_EQ((*Find(again, "HUDCanvas/BattleButton"))["text"], "STOP");
}

TEST(PickupSpawnerRun, ABattleLeftRunningFillsEachLaneToFourProductsAPointAndNoFurther) {
    // Nothing picks the products up, so a lane is full after a while; two minutes on, it holds
    // as many as at one.
    const std::map<std::string, int> full{{"Axe", 12}, {"Sword", 12}, {"Elite", 12}, {"Food", 12}, {"Gold", 12}};
    EXPECT_EQ(Count(PlayUntil("full", 60.0, "")).made, full);
    EXPECT_EQ(Count(PlayUntil("later", 180.0, "")).made, full);
}

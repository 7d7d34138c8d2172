// The game binary, headless: the two voxel crates stand on the field beside the wall, and when
// the wall falls every block flies off the crates and is gone a few seconds later.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BinaryRun.h"

namespace fs = std::filesystem;

namespace {
struct Blocks {
    int attached = 0;  // still on a crate, on screen
    int loose = 0;     // broken off and flying, on screen
};
Blocks BlocksOf(const nlohmann::json& dump) {
    Blocks blocks;
    for (const nlohmann::json& object : dump.at("objects")) {
        const std::string path = object.at("path");
        if (object.at("point").is_null()) continue;
        if (path.starts_with("BattleField/Crate") && path.find("/Voxel") != std::string::npos &&
            path.find("/Effects") == std::string::npos)
            ++blocks.attached;
        if (path.starts_with("Voxel") && path.find('/') == std::string::npos) ++blocks.loose;
    }
    return blocks;
}
}  // namespace

TEST(VoxelCratesRun, WhenTheWallFallsTheCratesBreakIntoFlyingBlocksThatGo) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("voxel-crates-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "6 press StartButton\n7 set Debug.fail 1\n";

    const Blocks before = BlocksOf(gametest::RunBinary(dir, 1, 6.9));
    const nlohmann::json fallen = gametest::RunBinary(dir, 1, 7.3);
    const Blocks flying = BlocksOf(fallen);
    const Blocks after = BlocksOf(gametest::RunBinary(dir, 1, 12.0));
    fs::remove_all(dir);

    EXPECT_EQ(before.attached, 48) << "two crates of 24 blocks";
    EXPECT_EQ(before.loose, 0);
    EXPECT_EQ(fallen.at("state").at("Globals").at("winFailActive"), true) << "the wall fell";
    EXPECT_EQ(flying.attached, 0);
    EXPECT_EQ(flying.loose, 48);
    EXPECT_EQ(after.loose, 0) << "the blocks shrink away and are removed";
}

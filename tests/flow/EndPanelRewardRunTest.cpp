// The star reward of an end panel through the game binary: a player who closes the game once the
// level has ended, before pressing the panel's button (or before the panel has even opened),
// finds the reward in the star wallet at the next start; a reward paid by the button's star
// pickups is paid once.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BinaryRun.h"

namespace fs = std::filesystem;

namespace {

class EndPanelReward : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("flow-reward-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    /// One run of `seconds` with `script` on the test's one data folder, kept between runs as a
    /// player's is; returns the dump.
    nlohmann::json Run(const std::string& script, double seconds) {
        std::ofstream(dir / "script.txt") << script;
        return gametest::RunBinary(dir, 1, seconds, "", "", false);
    }
    static int StoredStars(const nlohmann::json& dump) { return dump.at("settings").value("starAmount", 0); }

    fs::path dir;
};

// The wall falls in the first wave: the fail panel offers 5 stars (one wave reached).
constexpr const char* kFailedLevel = "5.8 press StartButton\n7 set Debug.fail 1\n";

TEST_F(EndPanelReward, AGameClosedOnAFailedLevelPaysItsStarsAtTheNextStartAndRestartPaysOnlyItsOwn) {
    // Closed half a second after the fall, before the fail panel opens (1 s after it).
    nlohmann::json dump = Run(kFailedLevel, 7.5);
    ASSERT_EQ(dump.at("state").at("Globals").at("winFailActive"), true) << "the level has ended";
    EXPECT_EQ(StoredStars(dump), 0) << "nothing is paid before the button";

    // The next start: the unpaid 5 are in the wallet; this level fails too and Restart pays its
    // own 5 through the pickups, once; the reload after it adds nothing.
    dump = Run(std::string(kFailedLevel) + "10 press RestartButton\n", 16.0);
    EXPECT_EQ(StoredStars(dump), 10);
    EXPECT_EQ(dump.at("state").at("Globals").at("starAmount"), 10);

    dump = Run("", 7.0);
    EXPECT_EQ(StoredStars(dump), 10) << "a reward is paid once";
}

}  // namespace

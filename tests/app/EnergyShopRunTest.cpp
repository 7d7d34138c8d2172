// The energy shop played through the game binary from a fresh data folder (`--scene EnergyShop`):
// energy refills by one every two seconds; at three the first-run tutorial dims the screen, pauses
// the battle and points at the buy button, which opens at the price of five; the tap that buys
// the item ends the tutorial and the new hand item flies into a free hand.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BinaryRun.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

const json* Named(const json& dump, const std::string& leaf) {
    for (const json& object : dump.at("objects"))
        if (Leaf(object.at("path")) == leaf) return &object;
    return nullptr;
}

int HandItems(const json& dump) {
    int count = 0;
    for (const json& object : dump.at("objects"))
        if (Leaf(object.at("path")).rfind("HandItem_", 0) == 0) ++count;
    return count;
}

}  // namespace

TEST(EnergyShopRun, TheFirstRunsTutorialPausesTheBattleUntilTheTapThatBuysAHandItem) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("energy-shop-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "7.0 press ItemBuyButton\n"    // three energy: refused
                                         "10.5 press ItemBuyButton\n";  // five
    const json during = gametest::RunBinary(dir, 1, 7.5, "EnergyShop");
    const json after = gametest::RunBinary(dir, 1, 11.5, "EnergyShop");
    fs::remove_all(dir);

    EXPECT_EQ(during["settings"]["energytutorial"], 1);
    EXPECT_EQ(during["state"]["Globals"]["gameActive2"], false) << "the battle pauses";
    EXPECT_EQ(during["state"]["Globals"]["currentEnergy"], 3.0);
    EXPECT_TRUE(Named(during, "EnergyTapHand"));
    EXPECT_TRUE(Named(during, "EnergyTutorialBG"));
    ASSERT_TRUE(Named(during, "ItemBuyButton"));
    EXPECT_EQ((*Named(during, "ItemBuyButton"))["interactable"], false);
    EXPECT_EQ((*Named(during, "EnergyCostText"))["text"], "5");
    EXPECT_EQ((*Named(during, "EnergyText"))["text"], "3");
    EXPECT_EQ(HandItems(during), 1) << "the creator's starting item";

    EXPECT_EQ(after["state"]["Globals"]["gameActive2"], true) << "the battle goes on";
    EXPECT_EQ(after["state"]["Globals"]["currentEnergy"], 0.0);
    EXPECT_FALSE(Named(after, "EnergyTapHand"));
    EXPECT_FALSE(Named(after, "EnergyTutorialBG"));
    EXPECT_EQ(after["settings"]["energytutorial"], 1);
    EXPECT_EQ(HandItems(after), 2) << "the bought item in a hand";
    EXPECT_EQ((*Named(after, "EnergyCostText"))["text"], "5") << "the second costs five too";
}

TEST(EnergyShopRun, PurchasesFillTheFourHandsAndAFullHandBoardRefusesTheNext) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("energy-shop-full-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // 51 energy at the first refill (2 s), where the tutorial shows; prices 5, 5 and 2.
    std::ofstream(dir / "script.txt") << "0.5 set Globals.currentEnergy 50\n"
                                         "2.5 press ItemBuyButton\n"
                                         "3.1 press ItemBuyButton\n"
                                         "3.7 press ItemBuyButton\n"
                                         "5.5 press ItemBuyButton\n";  // every hand holds an item
    const json dump = gametest::RunBinary(dir, 1, 5.9, "EnergyShop");
    fs::remove_all(dir);

    EXPECT_EQ(HandItems(dump), 4);
    EXPECT_EQ(dump["state"]["Globals"]["currentEnergy"], 51.0 - 5 - 5 - 2 + 1) << "one more refill at 4 s";
    EXPECT_EQ((*Named(dump, "EnergyCostText"))["text"], "3") << "the fourth would cost three";
    EXPECT_EQ(dump["state"]["Globals"]["gameActive2"], true);
}

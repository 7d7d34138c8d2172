// The hand board played through the game binary by taps and drags alone (`--scene HandBoard`).
// The creator makes its starting item and NEW ITEM three more; each flies to a free hand cell. Two
// of one kind are merged by a drag, the survivor is dragged into the hand that freed, a new item
// takes the survivor's old hand, and USE fires every placed item's gun at the practice enemy: the
// shots hit it, three uses crack the items, the fourth breaks them apart into flying pieces. The buy buttons show their prices and
// open by the money and energy held.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

class HandBoardRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("handboard-run-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The dump at `seconds` of a run of the script so far.
    json Play(double seconds) {
        std::ofstream(dir / "script.txt") << script.str();
        std::ostringstream command;
        command << "cd '" << dir.string() << "' && rm -rf data && env -u DISPLAY -u WAYLAND_DISPLAY HOME='"
                << dir.string() << "' '" MERGEGUARD_BINARY "' --headless --seed 1 --scene HandBoard"
                << " --data-dir data --script script.txt --seconds " << seconds
                << " --dump-state dump.json >out.txt 2>err.txt";
        const int raw = std::system(command.str().c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command.str();
        std::ifstream in(dir / "dump.json");
        return json::parse(in);
    }
    void At(double t, const std::string& line) { script << t << " " << line << "\n"; }

    static std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    static const json* Named(const json& dump, const std::string& leaf) {
        for (const json& object : dump["objects"])
            if (Leaf(object["path"]) == leaf) return &object;
        return nullptr;
    }
    /// The hand item standing on each hand cell: its kind (template name), by hand.
    static std::map<int, std::string> ItemsInHands(const json& dump) {
        std::map<int, std::string> found;
        for (int hand = 0; hand < 4; ++hand) {
            const json* cell = Named(dump, "HandCell" + std::to_string(hand));
            if (!cell) continue;
            for (const json& object : dump["objects"]) {
                const std::string leaf = Leaf(object["path"]);
                if (leaf.rfind("HandItem_", 0) == 0 && object["point"] == (*cell)["point"]) found[hand] = leaf;
            }
        }
        return found;
    }
    static int Count(const json& dump, const std::string& fragment) {
        int n = 0;
        for (const json& object : dump["objects"])
            if (std::string(object["path"]).find(fragment) != std::string::npos) ++n;
        return n;
    }
    std::string Drag(const json& dump, const std::string& from, const std::string& to) {
        const json& a = (*Named(dump, from))["point"];
        const json& b = (*Named(dump, to))["point"];
        std::ostringstream line;
        line << "drag " << a[0] << " " << a[1] << " " << b[0] << " " << b[1] << " 0.5";
        return line.str();
    }

    fs::path dir;
    std::ostringstream script;
};

TEST_F(HandBoardRun, ItemsAreMadeMergedDraggedWornDownAndBrokenApartWhileTheBuyButtonsShowTheirPrices) {
    At(0, "set Globals.moneyAmount 99");
    At(1.0, "press NewItemButton");
    At(1.6, "press NewItemButton");
    At(2.2, "press NewItemButton");
    json dump = Play(3.0);
    std::map<int, std::string> hands = ItemsInHands(dump);
    ASSERT_EQ(hands.size(), 4u) << "the starting item and three new ones, one in each hand";

    // Two of one kind: the one in the higher hand is dragged onto the other.
    int mover = -1, survivor = -1;
    for (const auto& [a, kindA] : hands)
        for (const auto& [b, kindB] : hands)
            if (a < b && kindA == kindB && mover < 0) survivor = a, mover = b;
    ASSERT_GE(mover, 0);
    At(3.5, Drag(dump, "HandCell" + std::to_string(mover), "HandCell" + std::to_string(survivor)));
    dump = Play(4.4);
    hands = ItemsInHands(dump);
    EXPECT_EQ(hands.size(), 3u);
    EXPECT_EQ(hands.count(mover), 0u) << "the mover is gone";
    // The survivor shows its second level's number.
    bool levelTwo = false;
    for (const json& object : dump["objects"])
        if (Leaf(object["path"]) == "LevelText" && object.value("text", "") == "2") levelTwo = true;
    EXPECT_TRUE(levelTwo);

    At(4.5, Drag(dump, "HandCell" + std::to_string(survivor), "HandCell" + std::to_string(mover)));
    At(5.4, "press NewItemButton");
    dump = Play(6.0);
    hands = ItemsInHands(dump);
    EXPECT_EQ(hands.size(), 4u) << "the survivor in the freed hand, a new item in its old one";
    EXPECT_EQ(hands.count(mover), 1u);
    EXPECT_EQ(hands.count(survivor), 1u);
    EXPECT_EQ(Count(dump, "/Crack"), 0);

    for (double t : {6.2, 6.4, 6.6}) At(t, "press UseButton");
    dump = Play(6.8);
    EXPECT_EQ(ItemsInHands(dump).size(), 4u) << "worn, not broken";
    EXPECT_GT(Count(dump, "Effects/PointText/"), 0) << "the guns' shots hit the enemy and show their damage";
    EXPECT_GT(Count(dump, "/Crack1/"), 0);
    EXPECT_GT(Count(dump, "/Crack2/"), 0);

    At(7.0, "press UseButton");
    dump = Play(7.4);
    EXPECT_TRUE(ItemsInHands(dump).empty());
    EXPECT_GE(Count(dump, "Pieces/Piece"), 4 * 5) << "every item's five pieces still flying";
    dump = Play(8.5);
    EXPECT_EQ(Count(dump, "Pieces/Piece"), 0);

    const json* buy1 = Named(dump, "BuyButton1");
    const json* buy2 = Named(dump, "BuyButton2");
    const json* energy = Named(dump, "EnergyBuyButton");
    ASSERT_TRUE(buy1 && buy2 && energy);
    EXPECT_EQ((*buy1)["text"], "50");
    EXPECT_EQ((*buy1)["interactable"], true);
    EXPECT_EQ((*buy2)["text"], "100");
    EXPECT_EQ((*buy2)["interactable"], false);
    EXPECT_EQ((*energy)["text"], "10");
    EXPECT_EQ((*energy)["interactable"], false);
}

}  // namespace

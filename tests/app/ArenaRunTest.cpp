// The ball arena played through the game binary: a fresh player's first arena (two tutorial
// cannon blocks and the tutorial ball), the block-move tutorial done by a drag, the shop's offers
// bought by dragging them into the arena (a cannon block into its placed twin), then BATTLE: the
// balls bounce, fire the blocks they hit, and those shots kill the wave's enemies (nothing else
// in this scene deals damage).

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ScriptedRun.h"

namespace {

using nlohmann::json;
using scriptedrun::Point;

/// Reference pixels of a world point of the arena (the main camera: 166.28 px per unit about the
/// screen's centre).
Point Screen(double x, double y) { return {540.0 + x * 166.28, 960.0 + y * 166.28}; }

// The arena's points (scenes/ArenaPanel): start points on y = -1.1, offers on y = -4.2.
const Point kStart0 = Screen(-1.7, -1.1);
const Point kStart1 = Screen(0.0, -1.1);
const Point kLeft = Screen(-1.7, -2.4);
const Point kRight = Screen(1.7, -2.4);
const Point kMiddle = Screen(0.0, -2.2);

class ArenaRun : public scriptedrun::ScriptedRun {
protected:
    ArenaRun() : ScriptedRun("arena") { scene = "BallArena"; }
    static std::string QuickDrag(Point from, Point to) {
        std::ostringstream drag;
        drag << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 0.6";
        return drag.str();
    }

    /// The arena pieces standing where `at` is, by the looks the main camera draws: a block's body
    /// ("CannonBlock/Level0/Body") or a ball's disc ("IronBall/Disc").
    static std::vector<std::string> PiecesAt(const json& dump, Point at) {
        std::vector<std::string> names;
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            const std::string piece = path.substr(0, path.find('/'));
            const bool body = path == piece + "/Level0/Body" || path == piece + "/Level1/Body" || path == piece + "/Disc";
            if (!body || !object["point"].is_array()) continue;
            if (std::hypot(double(object["point"][0]) - at.x, double(object["point"][1]) - at.y) < 30.0)
                names.push_back(piece);
        }
        return names;
    }
    /// Whether an active object at `path` is in the dump.
    static bool Shown(const json& dump, const std::string& path) {
        for (const auto& object : dump["objects"])
            if (object["path"] == path) return true;
        return false;
    }
};

TEST_F(ArenaRun, OffersAreBoughtAndMergedThenTheBallsFireTheBlocksTheyHitAndTheirShotsKill) {
    // The roll is random: take the first seed whose shop offers a cannon block.
    std::optional<Point> cannon;
    std::vector<Point> others;
    for (seed = 1; seed <= 12 && !cannon; ++seed) {
        script.str("");
        At(0.3, "set Globals.moneyAmount 500");
        At(0.5, "press StartButton");  // the run begins and the arena shop opens
        At(1.3, QuickDrag(kStart1, kMiddle));  // the block-move tutorial's block
        const json shop = Play(2.9);
        ASSERT_TRUE(shop.is_object()) << Output();
        EXPECT_EQ(shop["settings"]["firstitemcreate"], 1);
        ASSERT_EQ(PiecesAt(shop, kStart0), std::vector<std::string>{"CannonBlock"}) << "a tutorial block";
        EXPECT_EQ(PiecesAt(shop, kMiddle), std::vector<std::string>{"CannonBlock"}) << "moved by the tutorial drag";
        EXPECT_TRUE(Shown(shop, "HUDCanvas/ArenaShopPanel/ArenaBattleButton"));
        others.clear();
        for (int i = 0; i < 3; ++i) {
            const Point at = Screen(-1.8 + 1.8 * i, -4.2);
            const std::vector<std::string> here = PiecesAt(shop, at);
            ASSERT_EQ(here.size(), 1u) << "offer point " << i;
            if (here.front() == "CannonBlock" && !cannon)
                cannon = at;
            else
                others.push_back(at);
        }
    }
    --seed;
    ASSERT_TRUE(cannon) << "no shop of the first twelve seeds offers a cannon block";
    At(2.9, QuickDrag(*cannon, kStart0));  // into its twin: bought and merged
    At(3.8, QuickDrag(others[0], kLeft));
    At(4.7, QuickDrag(others[1], kRight));
    At(5.8, "press ArenaBattleButton");
    const json battle = Play(40.0);
    ASSERT_TRUE(battle.is_object()) << Output();
    const json& globals = battle["state"]["Globals"];
    const json& arena = battle["state"]["Arena"];
    EXPECT_EQ(globals["itemBuyCounter"], 3) << "all three offers bought";
    EXPECT_GE(arena["merges"], 1);
    EXPECT_TRUE(Shown(battle, "CannonBlock/Level1/Body")) << "a cannon block at its second level";
    EXPECT_GT(arena["ballHits"], 0) << "the balls hit placed blocks";
    EXPECT_GT(globals["killCounter"], 0) << "the blocks' shots kill";
    EXPECT_TRUE(globals["gameActive"]);
    EXPECT_FALSE(globals["winFailActive"]);
    EXPECT_EQ(Output().find("error"), std::string::npos) << Output();
}

}  // namespace

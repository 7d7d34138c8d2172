// The ball arena played through the game binary: a fresh player's first arena (two tutorial
// cannon blocks and the tutorial ball), the block-move tutorial done by a drag, the shop's offers
// bought by dragging them into the arena (a cannon block into its placed twin), then BATTLE: the
// balls bounce, fire the blocks they hit, and those shots kill the wave's enemies (nothing else
// in this scene deals damage). After the wave the shop strip comes back for the next roll.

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

// The arena's points (scenes/ArenaPanel): start points on y = -1.1, offers on y = -4.25.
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
    /// The offers on display at the three offer points (null where a point is empty).
    static std::vector<std::string> OfferRow(const json& dump) {
        std::vector<std::string> row;
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::string> here = PiecesAt(dump, OfferPoint(i));
            row.push_back(here.size() == 1 ? here.front() : "");
        }
        return row;
    }
    static Point OfferPoint(int i) { return Screen(-1.8 + 1.8 * i, -4.25); }
    /// A fresh player's first arena: Start at 0.5 s opens the shop, the block-move tutorial is
    /// done by a drag at 1.3 s, the three offers are bought from 2.9 s on (the cannon block into
    /// its placed twin, the others into the arena) and BATTLE is pressed at 5.8 s. The roll is
    /// random: it takes the first seed whose shop offers a cannon block.
    void FirstShopBoughtThenBattle() {
        std::optional<Point> cannon;
        std::vector<Point> others;
        for (seed = 1; seed <= 12 && !cannon; ++seed) {
            script.str("");
            At(0.3, "set Globals.moneyAmount 500");
            At(0.5, "press StartButton");
            At(1.3, QuickDrag(kStart1, kMiddle));
            const json shop = Play(2.9);
            ASSERT_TRUE(shop.is_object()) << Output();
            EXPECT_EQ(shop["settings"]["firstitemcreate"], 1);
            ASSERT_EQ(PiecesAt(shop, kStart0), std::vector<std::string>{"CannonBlock"}) << "a tutorial block";
            EXPECT_EQ(PiecesAt(shop, kMiddle), std::vector<std::string>{"CannonBlock"}) << "moved by the tutorial drag";
            EXPECT_TRUE(Shown(shop, "HUDCanvas/ArenaShopPanel/ArenaBattleButton"));
            const std::vector<std::string> row = OfferRow(shop);
            others.clear();
            for (int i = 0; i < 3; ++i) {
                ASSERT_FALSE(row[size_t(i)].empty()) << "offer point " << i;
                if (row[size_t(i)] == "CannonBlock" && !cannon)
                    cannon = OfferPoint(i);
                else
                    others.push_back(OfferPoint(i));
            }
        }
        --seed;
        ASSERT_TRUE(cannon) << "no shop of the first twelve seeds offers a cannon block";
        At(2.9, QuickDrag(*cannon, kStart0));  // into its twin: bought and merged
        At(3.8, QuickDrag(others[0], kLeft));
        At(4.7, QuickDrag(others[1], kRight));
        At(5.8, "press ArenaBattleButton");
    }
    /// Whether an active object at `path` is in the dump.
    static bool Shown(const json& dump, const std::string& path) {
        for (const auto& object : dump["objects"])
            if (object["path"] == path) return true;
        return false;
    }
};

TEST_F(ArenaRun, OffersAreBoughtAndMergedThenTheBallsFireTheBlocksTheyHitAndTheirShotsKill) {
    FirstShopBoughtThenBattle();
    if (HasFatalFailure()) return;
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

TEST_F(ArenaRun, AfterAWaveTheStripComesBackAndItsShopRollsNewOffersPricedByThePurchasesSoFar) {
    FirstShopBoughtThenBattle();
    if (HasFatalFailure()) return;
    // The first wave's end: the first even second at which the second wave waits with the strip.
    double over = 0.0;
    json waveOver;
    for (double t = 8.0; t <= 40.0 && !over; t += 2.0) {
        waveOver = Play(t);
        ASSERT_TRUE(waveOver.is_object()) << Output();
        if (waveOver["state"]["Globals"]["chapterLevel"] == 1 && Shown(waveOver, "HUDCanvas/ArenaShopPanel/ShopButton"))
            over = t;
    }
    ASSERT_GT(over, 0.0) << "the strip never came back after the first wave";
    EXPECT_FALSE(waveOver["state"]["Globals"]["gameActive2"]) << "the arena stands still between waves";
    EXPECT_TRUE(Shown(waveOver, "HUDCanvas/ArenaShopPanel/ArenaBattleButton"));
    EXPECT_EQ(OfferRow(waveOver), std::vector<std::string>(3, "")) << "no offers until SHOP";

    At(over, "press ShopButton");
    const json shop = Play(over + 2.0);
    ASSERT_TRUE(shop.is_object()) << Output();
    int priced = 0;
    for (const auto& object : shop["objects"])
        if (std::string(object["path"]).ends_with("/CostTicket/CostText") && object["text"] == "25") ++priced;
    EXPECT_EQ(priced, 3) << "three offers at 10 + 5 for each of the three purchases";
    for (const std::string& offer : OfferRow(shop)) EXPECT_FALSE(offer.empty());

    At(over + 2.5, "press ArenaBattleButton");
    const json next = Play(over + 5.0);
    ASSERT_TRUE(next.is_object()) << Output();
    EXPECT_TRUE(next["state"]["Globals"]["gameActive2"]) << "the second wave runs";
    EXPECT_EQ(OfferRow(next), std::vector<std::string>(3, "")) << "unbought offers go with BATTLE";
}

}  // namespace

// A first run through the game binary, led by the board tutorial: the free soldier item onto the
// pointed cell, a wave, the booster of the tutorial's roll onto the second cell, a wave, the
// paid ROLL the tutorial points at, and the new soldier item merged into the first. Each step
// reads the previous replay's dump (what is shown and where) to choose the next move, as the
// player reads the screen; the stored "itemdroptutorial" advances to its end.

#include "tests/support/ScriptedRun.h"

namespace {

using scriptedrun::json;
using scriptedrun::Point;

class TutorialRun : public scriptedrun::ScriptedRun {
protected:
    TutorialRun() : ScriptedRun("tutorial-run") {}  // a fresh data folder: a first run

    static int Step(const json& dump) { return dump["settings"].value("itemdroptutorial", 0); }
    static bool Shown(const json& dump, const std::string& pathPart) {
        for (const auto& object : dump["objects"])
            if (object["path"].get<std::string>().find(pathPart) != std::string::npos) return true;
        return false;
    }
    static bool Interactable(const json& dump, const std::string& name) {
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            if (path.size() >= name.size() && path.substr(path.size() - name.size()) == name &&
                object.contains("interactable"))
                return object["interactable"].get<bool>();
        }
        return false;
    }
    static std::optional<Point> OfferNamed(const json& dump, const std::string& part) {
        for (const auto& [name, point] : Offers(dump))
            if (name.find(part) != std::string::npos) return point;
        return std::nullopt;
    }
    /// Plays on in steps of 4 s from `t` until the tutorial reaches `step` (the wave fought to
    /// its end), then 1.5 s more for the roll's offers to land; returns that dump and moves `t`
    /// to its time.
    json PlayUntilStep(double& t, int step) {
        for (int tries = 0; tries < 20; ++tries) {
            t += 4.0;
            if (Step(Play(t)) >= step) break;
        }
        t += 1.5;
        return Play(t);
    }
};

TEST_F(TutorialRun, AFirstRunIsLedThroughTheTutorialsDropsRollsAndMergeToItsEnd) {
    At(5.8, "press StartButton");
    json dump = Play(7.0);
    EXPECT_EQ(Step(dump), 1);
    EXPECT_TRUE(Shown(dump, "TutorialHand/")) << "the hand points from the free soldier item to its cell";
    EXPECT_TRUE(Shown(dump, "TutorialDim1"));
    EXPECT_FALSE(Shown(dump, "RollButton")) << "ROLL waits for its step";
    const std::optional<Point> soldier = OfferNamed(dump, "Soldier");
    ASSERT_TRUE(soldier);
    At(7.0, Drag(*soldier, CellPoint(dump, "Cell02")));

    dump = Play(9.0);
    EXPECT_EQ(Step(dump), 2);
    EXPECT_FALSE(Shown(dump, "TutorialHand/"));
    EXPECT_TRUE(Shown(dump, "BattleButtonHand/"));
    EXPECT_TRUE(Interactable(dump, "/BattleButton"));
    At(9.0, "press BattleButton");

    // The first wave is fought; the free roll after it offers the tutorial's booster, priced,
    // and Fight waits for it to be placed.
    double t = 9.0;
    dump = PlayUntilStep(t, 3);
    ASSERT_EQ(Step(dump), 3);
    EXPECT_FALSE(Shown(dump, "BattleButtonHand/")) << "the Battle press hid its hand";
    EXPECT_TRUE(Shown(dump, "TutorialHand/"));
    EXPECT_FALSE(Interactable(dump, "/BattleButton"));
    const std::optional<Point> booster = OfferNamed(dump, "Booster");
    ASSERT_TRUE(booster);
    EXPECT_GE(dump["state"]["Globals"]["moneyAmount"].get<int>(), 15) << "the first wave pays for the booster";
    At(t, "press PickButton");  // the card panel closes 2 s later
    At(t + 2.1, Drag(*booster, CellPoint(dump, "Cell12")));

    t += 4.5;
    dump = Play(t);
    EXPECT_EQ(Step(dump), 4);
    EXPECT_TRUE(Interactable(dump, "/BattleButton"));
    At(t, "press BattleButton");

    // After the second wave the offers stay put and the tutorial points at ROLL.
    dump = PlayUntilStep(t, 5);
    ASSERT_EQ(Step(dump), 5);
    EXPECT_TRUE(Shown(dump, "RollTapHint/"));
    EXPECT_FALSE(Interactable(dump, "/BattleButton"));
    EXPECT_TRUE(Interactable(dump, "/RollButton"));
    At(t, "press PickButton");
    At(t + 2.1, "press RollButton");

    t += 4.0;
    dump = Play(t);
    EXPECT_EQ(Step(dump), 6);
    EXPECT_FALSE(Shown(dump, "RollTapHint/"));
    EXPECT_FALSE(Interactable(dump, "/BattleButton"));
    EXPECT_FALSE(Interactable(dump, "/RollButton"));
    const std::optional<Point> second = OfferNamed(dump, "Soldier");
    ASSERT_TRUE(second) << "the tutorial's soldier item again";
    At(t, Drag(*second, CellPoint(dump, "Cell02")));

    t += 2.5;
    dump = Play(t);
    EXPECT_EQ(Step(dump), 7);
    EXPECT_EQ(dump["settings"].value("tutorialsequence", 0), 1);
    EXPECT_TRUE(Interactable(dump, "/BattleButton"));
    EXPECT_TRUE(Interactable(dump, "/RollButton"));
    EXPECT_FALSE(Shown(dump, "TutorialHand/"));
    EXPECT_FALSE(OfferNamed(dump, "Soldier")) << "the soldier item left the shop";
    EXPECT_TRUE(Shown(dump, "Cell02/BoardItem_Soldier1/Look/Level1/")) << "and merged into the first: level 2";
    const std::string output = Output();
    EXPECT_EQ(output.find("script:"), std::string::npos) << output;
}

}  // namespace

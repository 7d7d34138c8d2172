// The skill track through the game binary: a returning player on the third level takes 1000
// stars with the development key, opens the skill menu from the main menu and presses the buy
// button of the buyable node three times (a free node, then 10 and 15 stars). The dump shows the
// track position, the stars and the three abilities stored and in force, and the first-purchase
// hint stored; Start then begins the run with them, and the wall's number in the first battle
// shows the health the wall skill gave it.

#include <string>

#include "tests/support/ScriptedRun.h"

namespace {

using scriptedrun::json;

class SkillTrackRun : public scriptedrun::ScriptedRun {
protected:
    SkillTrackRun() : ScriptedRun("skill-track-run") {
        stored = scriptedrun::kThirdLevelSave;
        stored.push_back({"firststarttutorial", 2});
    }
};

TEST_F(SkillTrackRun, StarsBuyTheNextNodesAndTheirAbilitiesAreStoredAndInForce) {
    At(6.0, "key n");
    At(6.3, "press SkillMenuButton");
    At(6.8, "press BuyButton");
    At(7.3, "press BuyButton");
    At(7.8, "press BuyButton");
    At(8.3, "press SkillBackButton");
    At(8.6, "press StartButton");
    At(10.5, "drag-object BoardItem_Soldier1 Cell02 1.5");
    At(13.0, "press BattleButton");
    const json dump = Play(14.0);
    EXPECT_EQ(Output().find("script:"), std::string::npos) << Output();
    const json& settings = dump["settings"];
    const json& globals = dump["state"]["Globals"];
    EXPECT_EQ(settings["skillLevel"], 3);
    EXPECT_EQ(globals["skillLevel"], 3);
    EXPECT_EQ(settings["starAmount"], 1000 - 10 - 15);
    EXPECT_EQ(settings["upgradetuto"], 1);
    for (const auto& [key, value] : {std::pair{"soldierHealthAbility", 5.0}, {"damageAbility", 5.0},
                                     {"maxHealthAbility", 10.0}}) {
        EXPECT_EQ(settings[key].get<double>(), value) << key;
        EXPECT_EQ(globals[key].get<double>(), value) << key;
    }
    EXPECT_EQ(globals["gameActive2"], true) << "the battle began after the purchases";
    std::string wallNumber;
    for (const auto& object : dump["objects"])
        if (object["path"] == "BattleField/Base/Wall/WallHealthBar/HealthText") wallNumber = object["text"];
    EXPECT_EQ(wallNumber, "110") << "the wall's 100 raised by 10 %";
}

}  // namespace

// Every node's detail panel lies in the same place and the buyable node's stays open under the
// one of a tapped row. A tap on the panel in view never reaches the buy button hidden under it:
// neither a locked row's panel nor an owned row's lets a tap through, and the tapped row's panel
// is the one in view. Tapping the buyable row again brings its buy button back.
TEST_F(SkillTrackRun, ATappedRowsPanelComesOnTopAndTakesTheTapsMeantForIt) {
    At(6.0, "key n");
    At(6.3, "press SkillMenuButton");
    At(6.8, "press BuyButton");
    At(7.3, "press BuyButton");
    const json before = Play(8.2);
    ASSERT_EQ(before["settings"]["skillLevel"], 2);
    const auto locked = PointOf(before, "SkillNode3"), owned = PointOf(before, "SkillNode1"),
               buyable = PointOf(before, "SkillNode2"), buy = PointOf(before, "BuyButton");
    ASSERT_TRUE(locked && owned && buyable && buy);
    const auto tap = [](scriptedrun::Point at) {
        return "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
    };
    At(8.3, tap(*locked));
    At(8.6, tap(*buy));
    At(8.9, tap(*owned));
    At(9.2, tap(*buy));
    const json covered = Play(9.5);
    EXPECT_EQ(covered["settings"]["skillLevel"], 2) << "no tap reached the covered buy button";
    EXPECT_EQ(covered["settings"]["starAmount"], 1000 - 10);

    At(9.5, tap(*buyable));
    At(9.8, tap(*buy));
    const json bought = Play(10.3);
    EXPECT_EQ(bought["settings"]["skillLevel"], 3);
    EXPECT_EQ(bought["settings"]["starAmount"], 1000 - 10 - 15);
}

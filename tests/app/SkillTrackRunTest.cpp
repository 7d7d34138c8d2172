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

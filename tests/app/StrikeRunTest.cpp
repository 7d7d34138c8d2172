// Weapon items strike in a battle played through the game binary by taps and drags alone. A
// returning player on the third level (arrow rain and crushing stone unlocked) places the free
// soldier item on a spawner cell, rolls the shop until a weapon item is offered, buys it onto the
// cell under the soldier item and presses Battle, for two waves. Soldiers falling through the
// board touch the weapon item, which strikes; the state dump's "Strikes" shows enemies killed by
// the strikes.
// Each step reads the previous run's dump and replays the whole script: a headless run is a
// function of its script.

#include "tests/support/ScriptedRun.h"

namespace {

using scriptedrun::json;

class StrikeRun : public scriptedrun::ScriptedRun {
protected:
    StrikeRun() : ScriptedRun("strike-run") {
        stored = scriptedrun::kThirdLevelSave;
    }

    /// Places the soldier and a weapon item under it and plays two waves; the dump after them
    /// (null when no weapon item came up in eight rolls).
    json PlayTwoWavesWithAWeaponItem(std::string* weapon) {
        if (!StartWithTheFreeSoldierOn("Cell02")) return nullptr;
        json dump;
        double t = 10.0;
        for (int roll = 0; roll < 8; ++roll, t += 1.6) {
            dump = Play(t);
            for (const auto& [name, point] : Offers(dump)) {
                if (name.find("ArrowRain") == std::string::npos && name.find("CrushingStone") == std::string::npos)
                    continue;
                *weapon = name;
                At(t, Drag(point, *PointOf(dump, "Cell12")));
                At(t + 2.0, "press BattleButton");
                At(t + 32.0, "press PickButton");  // a card offered after the first wave
                At(t + 32.5, "press BattleButton");
                return Play(t + 64.0);
            }
            At(t, "press RollButton");
        }
        return nullptr;
    }
};

TEST_F(StrikeRun, AWeaponItemUnderTheSoldierItemStrikesInTheBattleAndItsStrikesKill) {
    // Whether a falling soldier touches the weapon item while enemies are near, and whether a
    // hit is a kill, depends on the run's draws; the first of these seeds whose strikes kill is
    // checked.
    json dump;
    std::string weapon;
    for (int candidate : {1, 2, 6, 8, 10, 7, 3, 5}) {
        seed = candidate;
        weapon.clear();
        dump = PlayTwoWavesWithAWeaponItem(&weapon);
        if (!dump.is_null() && dump["state"]["Strikes"]["kills"].get<int>() > 0) break;
    }
    ASSERT_FALSE(dump.is_null()) << "a weapon item was offered";
    const std::string output = Output();
    EXPECT_EQ(output.find("script:"), std::string::npos) << output;
    const json& strikes = dump["state"]["Strikes"];
    const json& globals = dump["state"]["Globals"];
    const int launched = strikes["arrows"].get<int>() + strikes["stones"].get<int>();
    EXPECT_GT(launched, 0) << weapon << " struck";
    EXPECT_GT(strikes["hits"].get<int>(), 0);
    EXPECT_GT(strikes["kills"].get<int>(), 0) << weapon << "'s strikes killed";
    EXPECT_GE(globals["soulCount"].get<int>(), strikes["kills"].get<int>()) << "each kill counted a soul";
    EXPECT_EQ(globals["gameActive2"], false) << "the second wave ended";
    EXPECT_EQ(globals["chapterLevel"], 2) << "two waves were played";
    EXPECT_EQ(globals["winFailActive"], false);
}

}  // namespace

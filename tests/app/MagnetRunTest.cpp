// A magnet and a weapon item at work in a battle played through the game binary by taps and drags
// alone. A returning player on the third level (arrow rain and crushing stone unlocked) places the
// free soldier item on a spawner cell, rolls the shop until a magnet and a weapon item have been
// offered, buys the weapon item onto the cell under the soldier item and the magnet onto a cell
// of the bottom row, and presses Battle. The magnet dives into the pit beside the field and brings
// pieces up while falling soldiers touch the weapon item, which strikes: the state dump's
// "Collectors" shows the pieces the magnet collected and "Strikes" the enemies the strikes killed.

#include <map>

#include "tests/support/ScriptedRun.h"

namespace {

using scriptedrun::json;
using scriptedrun::Point;

class MagnetRun : public scriptedrun::ScriptedRun {
protected:
    MagnetRun() : ScriptedRun("magnet-run") {
        stored = scriptedrun::kThirdLevelSave;
    }

    /// Places the soldier, a weapon item under it and a magnet in the bottom row, and plays the
    /// first wave; the dump after it (null when the two did not come up in twenty rolls).
    json PlayAWaveWithAMagnetAndAWeaponItem(std::string* weapon) {
        if (!StartWithTheFreeSoldierOn("Cell02")) return nullptr;
        json dump;
        // What to buy, and the cell it goes to.
        std::map<std::string, std::string> wanted = {{"Magnet", "Cell21"}, {"ArrowRain", "Cell12"},
                                                     {"CrushingStone", "Cell12"}};
        bool magnet = false, struck = false;
        double t = 10.0;
        for (int roll = 0; roll < 20 && !(magnet && struck); ++roll) {
            dump = Play(t);
            bool bought = false;
            for (const auto& [name, point] : Offers(dump))
                for (const auto& [kind, cell] : wanted) {
                    if (bought || name.find(kind) == std::string::npos) continue;
                    if (kind == "Magnet" ? magnet : struck) continue;
                    (kind == "Magnet" ? magnet : struck) = true;
                    if (kind != "Magnet") *weapon = name;
                    At(t, Drag(point, *PointOf(dump, cell)));
                    t += 2.0;
                    bought = true;
                }
            if (!bought) {
                At(t, "press RollButton");
                At(t, "key m");
                t += 1.6;
            }
        }
        if (!(magnet && struck)) return nullptr;
        At(t + 0.5, "press BattleButton");
        return Play(t + 32.0);
    }
};

TEST_F(MagnetRun, TheMagnetCollectsPitPiecesWhileTheWeaponItemsStrikesKill) {
    // Whether a falling soldier touches the weapon item while enemies are near depends on the
    // run's draws; the first of these seeds whose strikes kill is checked.
    json dump;
    std::string weapon;
    for (int candidate : {5, 2, 4, 1, 3, 6, 7, 8}) {
        seed = candidate;
        weapon.clear();
        dump = PlayAWaveWithAMagnetAndAWeaponItem(&weapon);
        if (!dump.is_null() && dump["state"]["Strikes"]["kills"].get<int>() > 0) break;
    }
    ASSERT_FALSE(dump.is_null()) << "a magnet and a weapon item were offered";
    EXPECT_EQ(Output().find("script:"), std::string::npos) << Output();
    const json& collectors = dump["state"]["Collectors"];
    const json& strikes = dump["state"]["Strikes"];
    const json& globals = dump["state"]["Globals"];
    EXPECT_GT(collectors["magnetPieces"].get<int>(), 0) << "the magnet brought pit pieces up";
    EXPECT_EQ(collectors["clawPieces"], 0) << "no other machine on the board";
    EXPECT_EQ(collectors["spearPieces"], 0);
    EXPECT_GT(strikes["kills"].get<int>(), 0) << weapon << "'s strikes killed";
    EXPECT_GE(globals["soulCount"].get<int>(), strikes["kills"].get<int>()) << "each kill counted a soul";
    EXPECT_EQ(globals["gameActive2"], false) << "the wave ended";
    EXPECT_EQ(globals["winFailActive"], false);
}

}  // namespace

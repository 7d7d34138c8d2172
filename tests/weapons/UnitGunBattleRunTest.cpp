// Ranged soldiers' shots kill enemies in a battle played through the game binary by taps and drags
// alone. A returning player on the third level (every soldier kind in the shop) places the free
// soldier item, rolls the shop until a ranged soldier item is offered, places it on another spawner
// cell and presses Battle; the soldiers it drops ride onto the field and throw their projectiles,
// and the state dump's "UnitShots" shows enemies killed by those throws (the melee soldiers' kills
// are not counted there).
// Each step reads the previous run's dump and replays the whole script: a headless run is a
// function of its script.

#include <string>

#include <gtest/gtest.h>

#include "board/SpawnerType.h"
#include "content/board/BoardItems.h"
#include "tests/support/ScriptedRun.h"

namespace {

using scriptedrun::json;

class UnitGunBattleRun : public scriptedrun::ScriptedRun {
protected:
    UnitGunBattleRun() : ScriptedRun("unit-gun-run") { stored = scriptedrun::kThirdLevelSave; }

    static bool Ranged(const std::string& item) {
        for (SpawnerType type : {SpawnerType::SoldierArrow, SpawnerType::SoldierStone, SpawnerType::SoldierWizard,
                                 SpawnerType::SoldierIceWizard, SpawnerType::SoldierGurz})
            if (item == content::SoldierItemTemplate(type)) return true;
        return false;
    }

    /// Places the free soldier item (the shop rolls only with a soldier on the board), rolls for a
    /// ranged soldier item, places it too and plays the level's waves (pressing Battle and picking
    /// the offered card as they come) until `end`; the dump then (null when no ranged soldier
    /// item came up in ten rolls).
    json PlayWithARangedSoldierItem(std::string* item, double end) {
        if (!StartWithTheFreeSoldierOn("Cell02")) return nullptr;
        json dump;
        double t = 10.0;
        for (int roll = 0; roll < 10; ++roll, t += 1.6) {
            At(t, "press RollButton");
            dump = Play(t + 1.5);
            for (const auto& [name, point] : Offers(dump)) {
                if (!Ranged(name)) continue;
                *item = name;
                At(t + 1.5, Drag(point, *PointOf(dump, "Cell00")));
                for (double next = t + 3.5; next < end; next += 2.0) {
                    At(next, "press BattleButton");
                    At(next, "press PickButton");
                }
                return Play(end);
            }
        }
        return nullptr;
    }
};

TEST_F(UnitGunBattleRun, ARangedSoldierItemsSoldiersKillEnemiesWithTheirThrows) {
    // Whether a throw deals the last blow (the melee soldiers' blows and the wall take some)
    // depends on the run's draws; the first of these seeds whose throws kill is checked.
    json dump;
    std::string item;
    for (int candidate : {1, 2, 3, 4, 5}) {
        seed = candidate;
        dump = PlayWithARangedSoldierItem(&item, 110.0);
        if (!dump.is_null() && dump["state"]["UnitShots"]["kills"].get<int>() > 0) break;
    }
    ASSERT_FALSE(dump.is_null()) << "a ranged soldier item was offered";
    const json& shots = dump["state"]["UnitShots"];
    const json& globals = dump["state"]["Globals"];
    EXPECT_GT(shots["soldierShots"].get<int>(), 0) << item << "'s soldiers threw";
    EXPECT_GT(shots["hits"].get<int>(), 0);
    EXPECT_GT(shots["kills"].get<int>(), 0) << item << "'s soldiers' throws killed";
    EXPECT_GE(globals["soulCount"].get<int>(), shots["kills"].get<int>()) << "each kill counted a soul";
}

}  // namespace

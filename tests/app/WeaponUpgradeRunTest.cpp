// The weapon upgrade screen through the game binary, opened from the item shop of a run on the
// third level. First a returning player takes 1000 money with the development key before the
// first wave, opens the weapon screen, holds the upgrade button, goes back and plays the wave. The pistol stands one point short of its
// last level; the boomerang is the only other weapon that can still rise, and the others are at
// their maximum. The hold levels the pistol up (stored keys in the dump) and spends one money per
// point; in the battle the hero's pistol bullets then show the damage of the new level (6 x 3 =
// 18) instead of the old one's (6 x 2.5 = 15), which a run without the hold shows.
// Each run replays the whole script from the same save: a headless run is a function of its script.

#include <optional>
#include <set>
#include <string>

#include "tests/support/ScriptedRun.h"

namespace {

using scriptedrun::json;

class WeaponUpgradeRun : public scriptedrun::ScriptedRun {
protected:
    WeaponUpgradeRun() : ScriptedRun("weapon-upgrade-run") {
        stored = scriptedrun::kThirdLevelSave;
        stored.insert(stored.end(), {{"firststarttutorial", 2},
                                     {"pistolUpgradeLevel", 7},
                                     {"pistolExp", 115},
                                     {"boomerangUpgradeLevel", 6},
                                     {"bombUpgradeLevel", 8},
                                     {"cannonballUpgradeLevel", 8},
                                     {"crossbowUpgradeLevel", 8}});
    }

    /// The script: Start, money, the weapon screen from the shop, the button held for
    /// `holdSeconds` (none: 0), back, the free soldier item onto a spawner cell and Battle at 15 s.
    void Script(double holdSeconds) {
        script.str("");
        At(5.8, "press StartButton");
        At(6.0, "key m");
        At(6.3, "press WeaponMenuButton");
        if (holdSeconds > 0.0) {
            At(6.6, "down 540 390");
            At(6.6 + holdSeconds, "up 540 390");
        }
        At(10.0, "press WeaponBackButton");
        At(12.0, "drag-object BoardItem_Soldier1 Cell02 1.5");
        At(15.0, "press BattleButton");
    }

    /// Damage numbers on screen in dumps taken every half second of the first wave's fight.
    std::set<std::string> DamageNumbersInTheFight() {
        std::set<std::string> numbers;
        for (double t = 20.0; t <= 26.0; t += 0.5) {
            const json dump = Play(t);
            for (const auto& object : dump["objects"]) {
                const std::string path = object["path"];
                if (path.rfind("Effects/", 0) == 0 && object.contains("text")) numbers.insert(object["text"].get<std::string>());
            }
        }
        return numbers;
    }
};

TEST_F(WeaponUpgradeRun, HoldingTheUpgradeButtonLevelsThePistolAndItsBulletsThenDealMore) {
    Script(3.0);
    const json screen = Play(9.9);
    const json& settings = screen["settings"];
    const json& globals = screen["state"]["Globals"];
    EXPECT_EQ(settings["pistolUpgradeLevel"], 8);
    EXPECT_EQ(settings["pistolExp"], 0);
    EXPECT_EQ(globals["pistolExtraDamage"], 200);
    const int points = 1000 - globals["moneyAmount"].get<int>();
    EXPECT_GT(points, 25) << "one point every 0.1 s of the 3 s hold";
    EXPECT_EQ(settings["boomerangExp"], points - 5) << "every point but the pistol's five went to the boomerang";
    EXPECT_EQ(settings["boomerangUpgradeLevel"], 6);
    EXPECT_EQ(settings["bombUpgradeLevel"], 8) << "weapons at their maximum take nothing";
    EXPECT_FALSE(settings.contains("bombExp"));
    EXPECT_EQ(Output().find("script:"), std::string::npos) << Output();

    const std::set<std::string> upgraded = DamageNumbersInTheFight();
    Script(0.0);
    const std::set<std::string> before = DamageNumbersInTheFight();
    EXPECT_TRUE(upgraded.count("18")) << "bullets of the pistol's last level";
    EXPECT_FALSE(upgraded.count("15"));
    EXPECT_TRUE(before.count("15")) << "without the hold, bullets of the level before";
    EXPECT_FALSE(before.count("18"));
}

// Only the crossbow can rise, and its next level is far: every point the screen buys is one of
// its experience. The first wave is fought with the free soldier; its pay is then spent whole.
TEST_F(WeaponUpgradeRun, TheFirstWavesPayBuysWeaponExperienceFromTheShopBetweenTheWaves) {
    stored.insert(stored.end(), {{"crossbowUpgradeLevel", 7}, {"pistolUpgradeLevel", 8}, {"boomerangUpgradeLevel", 8}});
    script.str("");
    At(5.8, "press StartButton");
    At(8.0, "drag-object BoardItem_Soldier1 Cell02 1.5");
    At(11.0, "press BattleButton");
    const json cards = Play(70.0);
    std::optional<scriptedrun::Point> pick = PointOf(cards, "PickButton");
    ASSERT_TRUE(pick) << "the upgrade cards are up after the wave";
    At(70.0, "tap " + std::to_string(pick->x) + " " + std::to_string(pick->y));
    const int pay = Play(72.9)["state"]["Globals"]["moneyAmount"];
    ASSERT_GT(pay, 0) << "the first wave was won and paid";

    At(73.0, "press WeaponMenuButton");
    At(73.3, "down 540 390");
    At(73.3 + 0.1 * pay + 1.0, "up 540 390");
    At(75.0 + 0.1 * pay, "press WeaponBackButton");
    const json spent = Play(75.5 + 0.1 * pay);
    EXPECT_EQ(Output().find("script:"), std::string::npos) << Output();
    EXPECT_EQ(spent["state"]["Globals"]["moneyAmount"], 0);
    EXPECT_EQ(spent["settings"]["crossbowExp"], pay);
    EXPECT_TRUE(PointOf(spent, "BattleButton")) << "back in the shop, ready for the next wave";
}

}  // namespace

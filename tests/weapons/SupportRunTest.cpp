// The game binary, headless, for a returning player: on the second level the support guns on the
// wall lob soup, armour and gold to the hero during the first battle and their cooldown icons
// show on the HUD; on the first level neither guns nor icons are there.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"

#ifdef MERGEGUARD_BINARY
namespace {

namespace fs = std::filesystem;

// Start, the free soldier onto a spawner cell, Battle at 10 s; the dump at `seconds`.
nlohmann::json PlayLevel(int storedLevel, double seconds) {
    const fs::path dir = fs::temp_directory_path() /
                         ("mergeguard-support-" + std::to_string(storedLevel) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EXPECT_TRUE(engine::Settings::OpenFile(dir / "settings.db"));
    engine::Settings::SetInt("level", storedLevel);
    engine::Settings::SetInt("tutorialsequence", 1);
    engine::Settings::SetInt("itemdroptutorial", 7);
    engine::Settings::SetInt("firststarttutorial", 2);
    engine::Settings::SetInt("newitem_arrowrain", 1);  // its unlock popup was seen
    engine::Settings::UseMemory();
    std::ofstream(dir / "input.txt") << "6.5 press StartButton\n"
                                        "8 drag-object BoardItem_Soldier1 Cell00 1.5\n"
                                        "10 press BattleButton\n";
    std::ostringstream command;
    command << "env -u DISPLAY -u WAYLAND_DISPLAY \"" << MERGEGUARD_BINARY << "\" --headless --seconds " << seconds
            << " --data-dir \"" << dir.string() << "\" --script \"" << (dir / "input.txt").string()
            << "\" --dump-state \"" << (dir / "dump.json").string() << "\" > \"" << (dir / "out.txt").string()
            << "\" 2>&1";
    EXPECT_EQ(std::system(command.str().c_str()), 0);
    std::ifstream in(dir / "dump.json");
    nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(dir);
    return dump;
}

// The first drawn object whose path starts with `prefix`, or null.
const nlohmann::json* Drawn(const nlohmann::json& dump, const std::string& prefix) {
    for (const auto& object : dump["objects"])
        if (object["path"].get<std::string>().rfind(prefix, 0) == 0) return &object;
    return nullptr;
}

}  // namespace

TEST(SupportRun, OnTheSecondLevelSupportGunsLobHealsArmourAndGoldToTheHeroWithTheirIconsOnTheHud) {
    // Battle at 10 s: the armour gun (every 3 s) has landed one plate, the healing gun (4 s) one
    // soup, the money gun (5 s) has just thrown its first coin.
    const nlohmann::json dump = PlayLevel(1, 15.5);
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_TRUE(dump["state"]["Globals"]["gameActive2"].get<bool>()) << "the battle is on";
    EXPECT_TRUE(Drawn(dump, "HUDCanvas/CooldownIcons/CooldownPanel/ArmorCooldown/Icon/Fill"));
    EXPECT_TRUE(Drawn(dump, "HUDCanvas/CooldownIcons/CooldownPanel/MoneyCooldown/Icon/Fill"));
    const nlohmann::json* armour = Drawn(dump, "BattleField/Base/Wall/WallHealthBar/ArmorPanel/ArmorText");
    ASSERT_TRUE(armour);
    EXPECT_EQ(armour->at("text"), "10") << "one armour plate has reached the hero";
    EXPECT_TRUE(Drawn(dump, "Projectiles/GoldLob/")) << "a gold coin is on its way";
    EXPECT_TRUE(Drawn(dump, "HUDCanvas/CooldownIcons/CooldownPanel/HealCooldown/Icon/Fill"));
    bool healShown = false;  // the soup thrown at 14 s landed a second later
    for (const auto& object : dump["objects"])
        if (object["path"].get<std::string>().rfind("Effects/PointText/", 0) == 0 && object.value("text", "") == "+8")
            healShown = true;
    EXPECT_TRUE(healShown) << "the hero's heal shows";

    const nlohmann::json first = PlayLevel(0, 15.5);
    ASSERT_FALSE(first.is_discarded());
    EXPECT_TRUE(first["state"]["Globals"]["gameActive2"].get<bool>());
    EXPECT_FALSE(Drawn(first, "HUDCanvas/CooldownIcons/CooldownPanel/"));
    EXPECT_FALSE(Drawn(first, "BattleField/Base/ArmorGun/"));
    EXPECT_FALSE(Drawn(first, "Projectiles/ArmorLob/"));
}
#endif

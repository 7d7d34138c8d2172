/*
 * Builds one settings object on first use and hands it out by const reference. Build calls Group
 * once per upgrade, and each call fills four parallel lists (value, cost, name, explanation) that
 * share one length and are indexed by the current level. Group takes the wording from a small
 * lambda and passes the finished sentence through Wrapped, so line breaks are already in the
 * stored text. To change an upgrade, edit its table or lambda in Build; names, costs and the "MAX"
 * entry follow from the table's length.
 */
#include "content/upgrades/UpgradeRecords.h"

#include <functional>
#include <string>

#include "engine/core/Mathf.h"

namespace content {

namespace {

using Explain = std::function<std::string(const std::string& value)>;

// Card labels break only at '\n': explanations are broken into lines of at most this many letters.
constexpr size_t kLineLetters = 17;

// Greedy wrap: a word joins the current line while the line, a space and the word fit in
// kLineLetters. "Fire burns 20% hotter" breaks before "hotter", since 14 + 1 + 6 = 21 is over 17.
// A word longer than the limit is not split and gets a line of its own.
std::string Wrapped(const std::string& text) {
    std::string out, line, word;
    auto flushWord = [&] {
        // Skipping empty words makes repeated, leading and trailing spaces vanish.
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > kLineLetters) {
            out += (out.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ')
            flushWord();
        else
            word += c;
    }
    // The text rarely ends in a space, so the last word is still pending here, and after it the
    // last line.
    flushWord();
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

// One group from its values: picking is free, so every step's cost label reads "CHOOSE" (0).
// The name at level L carries the number of the level a pick reaches (L + 1); the explanation
// says what that level gives; the last level reads as fully upgraded.
template <class Value>
void Group(std::vector<Value>& values, UpgradeSettings::Ints& cost, UpgradeSettings::Texts& names,
           UpgradeSettings::Texts& explains, std::vector<Value> table, const std::string& title,
           const Explain& explain) {
    // The table is moved from here, so everything below must read values, not table.
    values = std::move(table);
    const size_t levels = values.size();
    cost.assign(levels, 0);
    names.clear();
    explains.clear();
    for (size_t level = 0; level < levels; ++level) {
        // Comparing level + 1 avoids the underflow that levels - 1 would have on an empty table,
        // which simply leaves all four lists empty.
        const bool last = level + 1 == levels;
        names.push_back(last ? title + " MAX" : title + " " + std::to_string(level + 1));
        // The last level has no next value, so it shows its own; this also keeps the index in
        // range. For {0, 20, 40, 60} the explanations use 20, 40, 60 and 60 again, and the names
        // run 1, 2, 3, MAX. The starting 0 is not shown.
        const std::string shown = engine::mathf::ShortestText(float(values[last ? level : level + 1]));
        explains.push_back(Wrapped(last ? "Fully upgraded: " + explain(shown) : explain(shown)));
    }
}

UpgradeSettings Build() {
    UpgradeSettings s;
    // The braced table takes no part in deducing Value; the type comes from the settings member
    // passed first, so one call form serves every group.
    Group(s.fireBall, s.fireBallCost, s.fireBallUpgradeName, s.fireBallUpgradeExplain, {0, 20, 40, 60}, "Fire Ball",
          [](const std::string& v) { return "Fire burns " + v + "% hotter"; });
    Group(s.cannonBall, s.cannonBallCost, s.cannonBallUpgradeName, s.cannonBallUpgradeExplain, {0, 20, 40, 60},
          "Cannon Ball", [](const std::string& v) { return "Cannon balls hit " + v + "% harder"; });
    // The lambda ignores its value, so both levels carry the same sentence, the second with the
    // "Fully upgraded: " prefix.
    Group(s.itemLevelUp, s.itemLevelUpCost, s.itemLevelUpUpgradeName, s.itemLevelUpUpgradeExplain, {0, 1}, "Level Up",
          [](const std::string&) { return "One gun block rises a level"; });
    Group(s.ballMoveSpeed, s.ballMoveSpeedCost, s.ballMoveSpeedUpgradeName, s.ballMoveSpeedUpgradeExplain,
          {0, 5, 10, 15}, "Fast Balls", [](const std::string& v) { return "Balls fly " + v + "% faster"; });
    Group(s.coinDropProbability, s.coinDropProbabilityCost, s.coinDropProbabilityUpgradeName,
          s.coinDropProbabilityUpgradeExplain, {0, 10, 20, 30}, "Coin Drop",
          [](const std::string& v) { return v + "% more coins drop"; });
    Group(s.attackSpeed, s.attackSpeedCost, s.attackSpeedUpgradeName, s.attackSpeedUpgradeExplain,
          {0, 10, 20, 30, 40, 50}, "Attack Speed", [](const std::string& v) { return "Guns fire " + v + "% faster"; });
    Group(s.dodge, s.dodgeCost, s.dodgeUpgradeName, s.dodgeUpgradeExplain, {0, 5, 10, 15, 20, 25}, "Dodge",
          [](const std::string& v) { return v + "% of hits miss the wall"; });
    Group(s.damage, s.damageCost, s.damageUpgradeName, s.damageUpgradeExplain, {0, 15, 30, 50}, "Damage",
          [](const std::string& v) { return "Guns deal " + v + "% more damage"; });
    Group(s.criticalDamage, s.criticalDamageCost, s.criticalDamageUpgradeName, s.criticalDamageUpgradeExplain,
          {0, 25, 50, 100}, "Critical Hit", [](const std::string& v) { return "Critical hits deal " + v + "% more"; });
    Group(s.criticalChance, s.criticalChanceCost, s.criticalChanceUpgradeName, s.criticalChanceUpgradeExplain,
          {0, 10, 20, 30}, "Critical Chance", [](const std::string& v) { return v + "% of hits are critical"; });
    // Tables hold bare numbers and the unit lives only in the sentence: this one is an amount per
    // second, its neighbours percentages.
    Group(s.wallRegen, s.wallRegenCost, s.wallRegenUpgradeName, s.wallRegenUpgradeExplain, {0, 1, 2, 3}, "Wall Repair",
          [](const std::string& v) { return "The wall heals " + v + " each second"; });
    Group(s.energyEarn, s.energyEarnCost, s.energyEarnUpgradeName, s.energyEarnUpgradeExplain, {0, 1, 2, 3},
          "Energy Hunter", [](const std::string& v) { return "Each kill drops " + v + " energy"; });
    Group(s.energyRegen, s.energyRegenCost, s.energyRegenUpgradeName, s.energyRegenUpgradeExplain, {0, 25, 50, 75},
          "Energy Flow", [](const std::string& v) { return "Energy refills " + v + "% faster"; });
    Group(s.maxHealth, s.maxHealthCost, s.maxHealthUpgradeName, s.maxHealthUpgradeExplain, {0, 20, 40, 60},
          "Strong Wall", [](const std::string& v) { return "The wall has " + v + "% more health"; });
    Group(s.weaponMaxHealth, s.weaponMaxHealthCost, s.weaponMaxHealthUpgradeName, s.weaponMaxHealthUpgradeExplain,
          {0, 20, 40, 60, 80, 100}, "Tough Weapons",
          [](const std::string& v) { return "Hand weapons have " + v + "% more health"; });
    Group(s.defense, s.defenseCost, s.defenseUpgradeName, s.defenseUpgradeExplain, {0, 5, 10, 15, 20, 25}, "Armour",
          [](const std::string& v) { return "The wall takes " + v + "% less damage"; });
    Group(s.luck, s.luckCost, s.luckUpgradeName, s.luckUpgradeExplain, {0, 5, 10, 15, 20, 25}, "Luck",
          [](const std::string& v) { return v + "% luckier drops"; });
    // With {0, 1} there is a single step, so the singular wording fits; a larger value in the
    // table would need a plural.
    Group(s._moveCount, s._moveCountCost, s._moveCountUpgradeName, s._moveCountUpgradeExplain, {0, 1}, "Extra Move",
          [](const std::string& v) { return v + " more move"; });
    Group(s._lighteningCount, s._lighteningCountCost, s._lighteningCountUpgradeName, s._lighteningCountUpgradeExplain,
          {0, 1}, "Lightning", [](const std::string& v) { return v + " more lightning strike"; });
    Group(s._fireDamageCount, s._fireDamageCountCost, s._fireDamageCountUpgradeName, s._fireDamageCountUpgradeExplain,
          {0, 1}, "Fire Shot", [](const std::string& v) { return v + " more fire shot"; });
    Group(s._poisenDamageCount, s._poisenDamageCountCost, s._poisenDamageCountUpgradeName,
          s._poisenDamageCountUpgradeExplain, {0, 1}, "Poison Shot",
          [](const std::string& v) { return v + " more poison shot"; });
    return s;
}

}  // namespace

const UpgradeSettings& UpgradeRecords() {
    // A function-local static is built once, on the first call, even if threads race to it; later
    // calls return the same object.
    static const UpgradeSettings records = Build();
    return records;
}

}  // namespace content

// The item stats popup through the game binary: on a first run the free soldier item is placed,
// a tap on it opens its stats, no drag works while they show, and after CLOSE the item is
// dragged to another cell.

#include "tests/support/ScriptedRun.h"

namespace {

using scriptedrun::json;

class ItemStatsRun : public scriptedrun::ScriptedRun {
protected:
    ItemStatsRun() : ScriptedRun("item-stats-run") {}

    /// The text of the first shown object whose path ends with `end`; empty when none is shown.
    static std::string TextOf(const json& dump, const std::string& end) {
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            if (path.size() >= end.size() && path.substr(path.size() - end.size()) == end)
                return object.value("text", "");
        }
        return "";
    }
};

TEST_F(ItemStatsRun, ATapOnABoardItemOpensItsStatsAndCloseGivesTheBoardBack) {
    At(5.8, "press StartButton");
    json dump = Play(7.0);
    std::optional<scriptedrun::Point> soldier;
    for (const auto& [name, point] : Offers(dump))
        if (name == "BoardItem_Soldier1") soldier = point;
    ASSERT_TRUE(soldier);
    const scriptedrun::Point cell02 = CellPoint(dump, "Cell02");
    const scriptedrun::Point cell01 = CellPoint(dump, "Cell01");
    At(7.0, Drag(*soldier, cell02));
    std::ostringstream tap;
    tap << "tap " << cell02.x << ' ' << cell02.y;
    At(9.0, tap.str());
    At(9.5, Drag(cell02, cell01));  // under the popup: nothing moves

    dump = Play(11.5);
    EXPECT_EQ(TextOf(dump, "ItemStatsPanel/Card/ItemName"), "Swordsman");
    EXPECT_EQ(TextOf(dump, "ItemStatsPanel/Card/ItemType"), "Soldier Spawner");
    EXPECT_EQ(TextOf(dump, "ItemStatsPanel/Card/ItemLevel"), "Merge 1");
    const std::string cooldown = TextOf(dump, "ItemStatsPanel/Card/ItemCooldown");
    ASSERT_FALSE(cooldown.empty());
    EXPECT_EQ(cooldown.back(), 's');
    EXPECT_GT(std::stod(cooldown), 0.0) << cooldown;
    EXPECT_FALSE(TextOf(dump, "ItemStatsPanel/Card/ItemExplain").empty());
    EXPECT_FALSE(dump["state"]["Globals"]["itemClickActive"].get<bool>());
    EXPECT_NE(TextOf(dump, "Cell02/BoardItem_Soldier1/Look/Level0/Glyph"), "") << "the item stayed in its cell";

    At(11.5, "press StatsCloseButton");
    At(12.0, Drag(cell02, cell01));
    dump = Play(14.0);
    EXPECT_EQ(TextOf(dump, "ItemStatsPanel/Card/ItemName"), "") << "closed";
    EXPECT_TRUE(dump["state"]["Globals"]["itemClickActive"].get<bool>());
    EXPECT_NE(TextOf(dump, "Cell01/BoardItem_Soldier1/Look/Level0/Glyph"), "") << "dragged once the popup closed";
    const std::string output = Output();
    EXPECT_EQ(output.find("script:"), std::string::npos) << output;
}

}  // namespace

/*
 * Fills the two record lists from constants: each level record names a background template, and
 * each unlock record starts with a template name that content/UnlockItems.cpp registers, so the
 * two spellings must match.
 */
#include "content/LevelRecords.h"

namespace content {

std::vector<LevelScriptable> LevelRecords() {
    // Fields not assigned below keep their LevelScriptable defaults; a further level needs a
    // larger count here.
    std::vector<LevelScriptable> records(3);
    records[0].levelPrefab = kTutorialLevelTemplate;
    records[0].handLevel = 1;
    records[1].levelPrefab = kSecondLevelTemplate;
    records[1].handLevel = 1;
    records[1].isThereBoss = true;
    records[2].levelPrefab = kLaterLevelTemplate;
    records[2].handLevel = 2;
    records[2].isThereBoss = true;
    return records;
}

std::vector<NewItemData> NewItemRecords() {
    return {
        {"UnlockItem_ArrowRain", "ARROW RAIN\nArrows fall on\nrandom enemies", "newitem_arrowrain", 1},
        {"UnlockItem_CrushingStone", "CRUSHING STONE\nA boulder rolls\nthrough the lane", "newitem_crushingstone", 2},
        {"UnlockItem_Snowflake", "SNOWFLAKE\nAn ice block freezes\nthe enemies it hits", "newitem_snowflake", 3},
        {"UnlockItem_GoldEarner", "GOLD EARNER\nSoldiers that earn\nextra money", "newitem_goldearner", 4},
    };
}

}  // namespace content

/*
 * Turns an enemy kind into its name by using the kind's integer value as an index into a fixed
 * table.
 */
#include "units/EnemyType.h"

const char* EnemyTypeName(EnemyType type) {
    // The order must follow the enumerator values: Ghost_Elite is 13 and finds the fourteenth
    // entry.
    static const char* const kNames[kEnemyTypeCount] = {
        "BirdStandard",     "BirdElite",     "BirdBoss",
        "ChickenStandard",  "ChickenElite",  "ChickenBoss",
        "Duck_Standard",    "Duck_Elite",    "Duck_Boss",
        "BigDuck_Standard", "BigDuck_Elite", "BigDuck_Boss",
        "Ghost_Standard",   "Ghost_Elite",   "Ghost_Boss",
        "Pig_Standard",     "Pig_Elite",     "Pig_Boss",
        "Ram_Standard",     "Ram_Elite",     "Ram_Boss",
        "Rat_Standard",     "Rat_Elite",     "Rat_Boss",
        "BigRat_Standard",  "BigRat_Elite",  "BigRat_Boss",
    };
    const int index = static_cast<int>(type);
    // A value outside 0..26 yields an empty string, not null.
    return index >= 0 && index < kEnemyTypeCount ? kNames[index] : "";
}

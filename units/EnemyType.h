#pragma once
// The 27 enemy kinds: nine species, each as a standard, an elite and a boss kind. A tag on the
// enemy and in the level records; no rule branches on it.

enum class EnemyType : int {
    BirdStandard = 0,
    BirdElite = 1,
    BirdBoss = 2,
    ChickenStandard = 3,
    ChickenElite = 4,
    ChickenBoss = 5,
    Duck_Standard = 6,
    Duck_Elite = 7,
    Duck_Boss = 8,
    BigDuck_Standard = 9,
    BigDuck_Elite = 10,
    BigDuck_Boss = 11,
    Ghost_Standard = 12,
    Ghost_Elite = 13,
    Ghost_Boss = 14,
    Pig_Standard = 15,
    Pig_Elite = 16,
    Pig_Boss = 17,
    Ram_Standard = 18,
    Ram_Elite = 19,
    Ram_Boss = 20,
    Rat_Standard = 21,
    Rat_Elite = 22,
    Rat_Boss = 23,
    BigRat_Standard = 24,
    BigRat_Elite = 25,
    BigRat_Boss = 26,
};

/// Number of kinds.
inline constexpr int kEnemyTypeCount = 27;

/// The kind's name as written above ("BirdStandard", "Duck_Elite", ...).
const char* EnemyTypeName(EnemyType type);

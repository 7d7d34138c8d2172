#include "content/units/EnemyRecords.h"

#include <cmath>

#include "content/units/EnemyTemplates.h"
#include "units/EnemyType.h"

namespace {

using T = EnemyType;

// Base numbers of a kind at level index 0; `Kind` scales them by the level.
struct KindBase {
    float health;    // middle of the health range
    float damage;    // damage of one attack on a soldier
    float cooldown;  // seconds between attacks
    float speed;     // walking speed
};

KindBase BaseOf(EnemyType type) {
    // Per species: standard numbers; elites have 2.6 times the health and 1.8 times the damage,
    // bosses 14 times the health and 4 times the damage, and walk slower.
    static const KindBase kSpecies[9] = {
        {14.0f, 4.0f, 0.8f, 1.05f},   // bird: quick and frail
        {20.0f, 5.0f, 1.0f, 0.80f},   // chicken
        {24.0f, 6.0f, 1.0f, 0.70f},   // duck
        {42.0f, 9.0f, 1.3f, 0.55f},   // big duck
        {26.0f, 7.0f, 1.1f, 0.75f},   // ghost
        {36.0f, 8.0f, 1.2f, 0.60f},   // pig
        {40.0f, 10.0f, 1.4f, 0.65f},  // ram
        {16.0f, 5.0f, 0.7f, 1.00f},   // rat: quick
        {34.0f, 9.0f, 1.0f, 0.80f},   // big rat
    };
    KindBase base = kSpecies[int(type) / 3];
    switch (int(type) % 3) {
        case 1:
            base.health *= 2.6f;
            base.damage *= 1.8f;
            base.speed *= 0.95f;
            break;
        case 2:
            base.health *= 14.0f;
            base.damage *= 4.0f;
            base.cooldown *= 1.4f;
            base.speed *= 0.6f;
            break;
        default:
            break;
    }
    return base;
}

// One kind of a level: the base numbers grown by 18 % in health and 8 % in damage per level.
EnemyStruct Kind(EnemyType type, int level, std::vector<int> chapters, std::vector<int> counts) {
    const KindBase base = BaseOf(type);
    const float health = base.health * std::pow(1.18f, float(level));
    EnemyStruct kind;
    kind.enemyPrefab = EnemyTemplateName(type);
    kind.enemyHealthRange = {std::round(health * 0.85f), std::round(health * 1.15f)};
    kind.enemyDamage = std::round(base.damage * std::pow(1.08f, float(level)));
    kind._attackCooldown = base.cooldown;
    kind.moveSpeed = base.speed;
    kind.chapters = std::move(chapters);
    kind._count = std::move(counts);
    kind.isBoss = int(type) % 3 == 2;
    return kind;
}

EnemiesSettings Level(int level, int waves, std::vector<EnemyStruct> kinds) {
    EnemiesSettings record;
    record.chapterCount = waves;
    record.enemyList = std::move(kinds);
    record.healthFactorActivatorStep = 1;
    return record;
}

std::vector<EnemiesSettings> MakeLevels() {
    std::vector<EnemiesSettings> levels;
    // Level 1: ducks and chickens, three short waves, a duck boss.
    levels.push_back(Level(0, 3, {
        Kind(T::Duck_Standard, 0, {1, 2, 3}, {6, 7, 8}),
        Kind(T::ChickenStandard, 0, {2, 3}, {3, 5}),
        Kind(T::Duck_Boss, 0, {3}, {1}),
    }));
    // Level 2: birds join.
    levels.push_back(Level(1, 3, {
        Kind(T::Duck_Standard, 1, {1, 2, 3}, {6, 7, 8}),
        Kind(T::ChickenStandard, 1, {1, 2, 3}, {3, 4, 5}),
        Kind(T::BirdStandard, 1, {2, 3}, {4, 6}),
        Kind(T::ChickenBoss, 1, {3}, {1}),
    }));
    // Level 3: rats, and the first elites.
    levels.push_back(Level(2, 4, {
        Kind(T::Duck_Standard, 2, {1, 2, 3, 4}, {6, 6, 7, 8}),
        Kind(T::BirdStandard, 2, {1, 2, 3, 4}, {3, 4, 5, 6}),
        Kind(T::Rat_Standard, 2, {2, 3, 4}, {4, 5, 6}),
        Kind(T::Duck_Elite, 2, {3, 4}, {1, 2}),
        Kind(T::BirdBoss, 2, {4}, {1}),
    }));
    // Level 4: pigs and elite chickens.
    levels.push_back(Level(3, 4, {
        Kind(T::ChickenStandard, 3, {1, 2, 3, 4}, {6, 6, 7, 8}),
        Kind(T::Rat_Standard, 3, {1, 2, 3, 4}, {4, 5, 6, 7}),
        Kind(T::Pig_Standard, 3, {2, 3, 4}, {3, 4, 5}),
        Kind(T::ChickenElite, 3, {2, 3, 4}, {1, 2, 3}),
        Kind(T::Rat_Boss, 3, {4}, {1}),
    }));
    // Level 5: ghosts and big ducks, five waves from here on.
    levels.push_back(Level(4, 5, {
        Kind(T::Duck_Standard, 4, {1, 2, 3, 4, 5}, {6, 6, 7, 7, 8}),
        Kind(T::Ghost_Standard, 4, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}),
        Kind(T::BigDuck_Standard, 4, {3, 4, 5}, {2, 3, 4}),
        Kind(T::Duck_Elite, 4, {2, 4, 5}, {1, 2, 3}),
        Kind(T::Pig_Boss, 4, {5}, {1}),
    }));
    // Level 6: rams and elite birds.
    levels.push_back(Level(5, 5, {
        Kind(T::BirdStandard, 5, {1, 2, 3, 4, 5}, {6, 7, 7, 8, 9}),
        Kind(T::Ram_Standard, 5, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 5}),
        Kind(T::Pig_Standard, 5, {2, 3, 4, 5}, {3, 3, 4, 5}),
        Kind(T::BirdElite, 5, {2, 3, 4, 5}, {1, 2, 3, 3}),
        Kind(T::Ghost_Boss, 5, {5}, {1}),
    }));
    // Level 7: big rats and elite rats.
    levels.push_back(Level(6, 5, {
        Kind(T::Rat_Standard, 6, {1, 2, 3, 4, 5}, {7, 8, 8, 9, 10}),
        Kind(T::BigRat_Standard, 6, {1, 2, 3, 4, 5}, {2, 3, 3, 4, 5}),
        Kind(T::Ghost_Standard, 6, {2, 3, 4, 5}, {3, 4, 4, 5}),
        Kind(T::Rat_Elite, 6, {3, 4, 5}, {2, 3, 4}),
        Kind(T::BigDuck_Boss, 6, {5}, {1}),
    }));
    // Level 8: elite pigs and ghosts.
    levels.push_back(Level(7, 5, {
        Kind(T::Pig_Standard, 7, {1, 2, 3, 4, 5}, {5, 6, 7, 7, 8}),
        Kind(T::ChickenStandard, 7, {1, 2, 3, 4, 5}, {5, 5, 6, 7, 8}),
        Kind(T::Pig_Elite, 7, {2, 3, 4, 5}, {1, 2, 3, 3}),
        Kind(T::Ghost_Elite, 7, {3, 4, 5}, {2, 2, 3}),
        Kind(T::Ram_Boss, 7, {5}, {1}),
    }));
    // Level 9: elite rams and big ducks.
    levels.push_back(Level(8, 5, {
        Kind(T::Ram_Standard, 8, {1, 2, 3, 4, 5}, {4, 5, 6, 6, 7}),
        Kind(T::BigDuck_Standard, 8, {1, 2, 3, 4, 5}, {3, 4, 4, 5, 6}),
        Kind(T::BirdStandard, 8, {1, 2, 3, 4, 5}, {5, 6, 6, 7, 8}),
        Kind(T::Ram_Elite, 8, {2, 3, 4, 5}, {1, 2, 3, 4}),
        Kind(T::BigDuck_Elite, 8, {3, 4, 5}, {1, 2, 3}),
        Kind(T::BigRat_Boss, 8, {5}, {1}),
    }));
    // Level 10: everything, with the big-rat elites.
    levels.push_back(Level(9, 5, {
        Kind(T::Duck_Standard, 9, {1, 2, 3, 4, 5}, {4, 5, 5, 6, 6}),
        Kind(T::Rat_Standard, 9, {1, 2, 3, 4, 5}, {4, 5, 5, 6, 7}),
        Kind(T::BigRat_Standard, 9, {1, 2, 3, 4, 5}, {3, 3, 4, 5, 5}),
        Kind(T::Ghost_Elite, 9, {2, 3, 4, 5}, {1, 2, 2, 3}),
        Kind(T::BigRat_Elite, 9, {2, 3, 4, 5}, {1, 2, 3, 3}),
        Kind(T::Pig_Elite, 9, {4, 5}, {2, 3}),
        Kind(T::ChickenBoss, 9, {5}, {1}),
    }));
    return levels;
}

EnemiesSettings MakeMinions() {
    EnemiesSettings record;
    record.chapterCount = 1;
    record.enemyList = {
        Kind(T::Duck_Standard, 2, {}, {}),
        Kind(T::ChickenStandard, 2, {}, {}),
        Kind(T::Rat_Standard, 2, {}, {}),
        Kind(T::BirdStandard, 2, {}, {}),
    };
    return record;
}

}  // namespace

const std::vector<EnemiesSettings>& LevelEnemyRecords() {
    static const std::vector<EnemiesSettings> levels = MakeLevels();
    return levels;
}

const EnemiesSettings& BossMinionRecord() {
    static const EnemiesSettings minions = MakeMinions();
    return minions;
}

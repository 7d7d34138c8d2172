/*
 * Plays waves on a small battlefield and checks what the enemy spawner puts on it, when, and at
 * which moment the level manager calls the wave over. A typical test fills a level record, hands
 * it over through UseRecord, sets Globals::enemySpawnActive, calls SpawnStart and then steps time
 * with Run. Spawned enemies are read back through the registry, and their deaths, or the boss
 * reaching the wall, lead to the flag that WaveEnded reads. The time steps rest on a first spawn
 * about one second after SpawnStart and one more per spawnPeriod.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/SlotsManagement.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "tests/units/UnitsTestWorld.h"

using unitstest::UnitsTestWorld;

namespace {

class Spawner : public UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        registry = MakeRegistry();
        // A wall of 1000 outlasts a boss that reaches it, which costs 200, so that wave can end as
        // won; the test of a fallen wall needs a hit of 5000.
        MakeBase(1000.0f);
        MakeSpawner(3);
        level = MakeLevelManager();
        OpenGate();
    }
    /// Uses `record` as the level's record and lets the scene-start steps run.
    void UseRecord(EnemiesSettings record) {
        // The spawner is given the record's address, so the argument moves into a member that
        // outlives this call. Tests can therefore compare an enemy's enemySettings with &record.
        this->record = std::move(record);
        spawner->enemySettingsList = {&this->record};
        spawner->enemySettingsByBoss = &minions;
        Frames(2);
    }
    std::vector<Enemy*> Live() const { return registry->LiveEnemies(); }
    // The damage is far above any health the records here give, so one hit kills.
    static void Kill(Enemy* enemy) { enemy->GetComponent<AIHealthController>()->GetDamage(1e6f, nullptr, 0, 0); }
    void KillAll() {
        // Live returns its vector by value, so a kill that changes the registry does not disturb
        // this loop.
        for (Enemy* enemy : Live())
            if (enemy->enemyAlive) Kill(enemy);
    }
    /// The level manager's one-shot wave-end test has run.
    bool WaveEnded() const { return !level->cleanEnemyCheckActive; }

    PlayerManager* registry = nullptr;
    LevelManager* level = nullptr;
    EnemiesSettings record;
    // Has no kinds until a boss test fills enemyList; UseRecord hands over its address.
    EnemiesSettings minions;
};

}  // namespace

// From the activator step on, the factor is 1.3 less 0.2 per further attempt. With step 1, attempt
// 3 gives 1.3 - 0.4 = 0.9, and attempt 4 would give 0.7 but is held at 0.8. Attempts before the
// step get a flat 1.5.
TEST_F(Spawner, TheAttemptFactorFallsPerAttemptFromTheActivatorStepAndStopsAtPointEight) {
    record.healthFactorActivatorStep = 1;
    spawner->enemySettings = &record;
    const std::pair<int, float> byStepOne[] = {{1, 1.3f}, {2, 1.1f}, {3, 0.9f}, {4, 0.8f}, {9, 0.8f}};
    for (auto [attempts, factor] : byStepOne) EXPECT_NEAR(spawner->AttemptFactorFor(attempts), factor, 1e-5f) << attempts;
    record.healthFactorActivatorStep = 3;
    const std::pair<int, float> byStepThree[] = {{1, 1.5f}, {2, 1.5f}, {3, 1.3f}};
    for (auto [attempts, factor] : byStepThree) EXPECT_NEAR(spawner->AttemptFactorFor(attempts), factor, 1e-5f) << attempts;
}

TEST_F(Spawner, EverySceneLoadCountsAnAttemptOfTheStoredLevel) {
    engine::Settings::SetInt("level", 4);
    // The key ends in the stored level number, here 4. Both settings must be written before
    // UseRecord, whose frames do the counting: 2 becomes 3, and the third attempt at the default
    // step gives 0.9.
    engine::Settings::SetInt("attemptcount4", 2);
    UseRecord(EnemiesSettings{});
    EXPECT_EQ(engine::Settings::GetInt("attemptcount4"), 3);
    EXPECT_NEAR(spawner->AttemptFactor(), 0.9f, 1e-5f);
}

TEST_F(Spawner, TheQueueHoldsEachRegularKindOfTheWaveByItsCountsAndListsTheBossApart) {
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 3;
    // Chapters and counts are parallel lists, with chapters numbered from 1 while
    // Globals::chapterLevel starts at 0. Level 1 therefore picks chapter 2: kind 0 comes once, and
    // kind 1, which names chapter 2 twice, comes 2 + 1 = 3 times.
    levelRecord.enemyList = {Kind({1, 2}, {3, 1}), Kind({2, 2}, {2, 1}), Kind({3}, {1}, 100.0f, true)};
    UseRecord(levelRecord);
    Globals::chapterLevel = 1;
    spawner->QueueBuild();
    EXPECT_EQ(spawner->enemyIdList, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_TRUE(spawner->bossIdList.empty());
    EXPECT_EQ(registry->totalEnemyCount, 4);
    EXPECT_EQ(registry->currentEnemyCount, 4);
    // Chapter 3 holds nothing but the boss kind, so its index 2 goes to the boss list and the
    // regular queue is emptied of the previous build.
    Globals::chapterLevel = 2;
    spawner->QueueBuild();
    EXPECT_TRUE(spawner->enemyIdList.empty());
    EXPECT_EQ(spawner->bossIdList, std::vector<int>{2});
}

TEST_F(Spawner, EnemiesComeAfterTheFirstSoldierOnRotatingSpawnPointsWithTheirLanes) {
    EnemiesSettings levelRecord;
    // With two chapters the first wave is not the last one, which keeps the boss phase out of the
    // test.
    levelRecord.chapterCount = 2;
    levelRecord.enemyList = {Kind({1}, {4})};
    UseRecord(levelRecord);
    spawner->SpawnStart();
    Run(2.0f);
    EXPECT_TRUE(Live().empty()) << "nothing spawns before a soldier takes the field";
    Globals::enemySpawnActive = true;
    Run(1.0f);
    const std::vector<Enemy*> enemies = Live();
    ASSERT_EQ(enemies.size(), 4u);
    // The point is spawnCount modulo the three points, with the count starting at 1 and rising
    // after each spawn: 1, 2, 3, 4 give points 1, 2, 0, 1 and leave the count at 5.
    const int points[] = {1, 2, 0, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(enemies[i]->spawnPointNO, points[i]);
        EXPECT_EQ(enemies[i]->followPosTR.Get(), base->followPosParentList[size_t(points[i])].Get());
        EXPECT_EQ(enemies[i]->enemySettings, &record);
    }
    EXPECT_EQ(spawner->spawnCount, 5);
}

TEST_F(Spawner, TheWaveFactorGrowsByFivePercentPerSoldierSpawnerForHealthAndDamage) {
    auto* board = world->CreateObject("Board")->AddComponent<SlotsManagement>();
    // Two entries give 1.05 * 1.05 = 1.1025. With the attempt factor 1.3, health 100 becomes
    // 143.325 and damage 10 becomes 14.3325, while cooldown and speed stay as recorded.
    board->soldierSpawnerItems.resize(2);
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 2;
    levelRecord.enemyList = {Kind({1}, {1}, 100.0f)};
    UseRecord(levelRecord);  // attempt 1: factor 1.3
    Globals::enemySpawnActive = true;
    spawner->SpawnStart();
    Run(1.2f);
    ASSERT_EQ(Live().size(), 1u);
    Enemy* enemy = Live().front();
    EXPECT_NEAR(enemy->GetComponent<AIHealthController>()->maxHealth, 100.0f * 1.3f * 1.1025f, 1e-3f);
    EXPECT_NEAR(enemy->enemyDamage, 10.0f * 1.3f * 1.1025f, 1e-4f);
    EXPECT_FLOAT_EQ(enemy->attackCooldown, 1.0f);
    EXPECT_FLOAT_EQ(enemy->normalMoveSpeed, 1.0f);
}

TEST_F(Spawner, TheBossFactorGrowsWithLevelUpToItsCapAndWithTheWave) {
    Globals::currentLevelIndex = 5;
    Globals::chapterLevel = 2;
    EXPECT_NEAR(spawner->BossFactor(), 3.0f, 1e-5f);
    // chapterLevel stays at 2, so the rise from 3.0 to 3.3 comes from the level index alone.
    Globals::currentLevelIndex = 10;
    EXPECT_NEAR(spawner->BossFactor(), 3.3f, 1e-5f);
}

TEST_F(Spawner, TheLastWaveBringsTheBossAfterTenSecondsThenMinionBatchesWhileItLives) {
    minions.enemyList = {Kind({}, {}, 20.0f, false, EnemyType::Rat_Standard)};
    minions.enemyList[0].moveSpeed = 0.05f;  // the minions stay on the field for the test
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 1;
    levelRecord.enemyList = {Kind({1}, {1}, 100.0f), Kind({1}, {1}, 500.0f, true, EnemyType::Duck_Boss)};
    UseRecord(levelRecord);
    Globals::enemySpawnActive = true;
    spawner->SpawnStart();
    // The regular enemy appears at about 1 s and dies at 1.1 s; the next step ends at 11.6 s,
    // after the boss's ten-second delay.
    Run(1.1f);
    ASSERT_EQ(Live().size(), 1u);
    KillAll();
    EXPECT_FALSE(WaveEnded()) << "the boss is still due";
    Run(10.5f);
    std::vector<Enemy*> enemies = Live();
    ASSERT_EQ(enemies.size(), 5u) << "the boss and the first batch of four minions";
    // The boss spawns before its minions and so stands first in the list. One regular spawn has
    // moved spawnCount to 2, which gives the boss point 2.
    Enemy* boss = enemies.front();
    EXPECT_TRUE(boss->isBoss);
    EXPECT_EQ(boss->spawnPointNO, 2);
    EXPECT_EQ(boss->followPosTR.Get(), base->followBossPos.Get());
    EXPECT_EQ(registry->bossList.size(), 1u);
    EXPECT_TRUE(Globals::bossActive);
    for (size_t i = 1; i < enemies.size(); ++i) {
        EXPECT_TRUE(enemies[i]->enemyOfBoss);
        // A regular enemy with this record would deal 13 on a first attempt, through the factor
        // 1.3.
        EXPECT_FLOAT_EQ(enemies[i]->enemyDamage, 10.0f) << "minion damage is not scaled";
    }
    EXPECT_EQ(registry->currentEnemyCount, 1 + 4) << "the regular kill, then the boss and four minions";

    Kill(boss);
    EXPECT_FALSE(Globals::bossActive);
    EXPECT_TRUE(registry->bossList.empty());
    Run(11.0f);
    EXPECT_EQ(Live().size(), 4u) << "a dead boss brings no second batch";
    EXPECT_FALSE(WaveEnded());
    KillAll();
    EXPECT_TRUE(WaveEnded());
}

TEST_F(Spawner, AWaveIsNotOverWhileItsQueueStillHasEnemiesToSpawn) {
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 2;
    levelRecord.enemyList = {Kind({1}, {3})};
    UseRecord(levelRecord);
    // The three enemies come at about 1, 2 and 3 s, and each check falls 0.1 s later. An empty
    // field ends the wave only once the queue is used up too, after which chapterLevel moves from
    // 0 to 1.
    spawner->spawnPeriod = 1.0f;
    Globals::enemySpawnActive = true;
    spawner->SpawnStart();
    Run(1.1f);
    ASSERT_EQ(Live().size(), 1u);
    KillAll();
    EXPECT_FALSE(WaveEnded());
    EXPECT_FALSE(spawner->SpawningDone());
    Run(1.0f);
    KillAll();
    EXPECT_FALSE(WaveEnded());
    Run(1.0f);
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_TRUE(spawner->SpawningDone());
    KillAll();
    EXPECT_TRUE(WaveEnded());
    EXPECT_EQ(Globals::chapterLevel, 1);
}

TEST_F(Spawner, AWaveWhoseQueueIsEmptyEndsAtOnce) {
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 3;
    // The kind belongs to chapter 2 and the wave is chapter 1, so nothing is queued. No kill will
    // ever come to trigger the wave-end test, so SpawnStart has to lead to it by itself.
    levelRecord.enemyList = {Kind({2}, {3})};
    UseRecord(levelRecord);
    spawner->SpawnStart();
    Frames(2);
    EXPECT_TRUE(WaveEnded());
}

TEST_F(Spawner, TheLastKillEndsTheWaveWhileTheSpawnerStillWaitsOutItsLastPeriod) {
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 2;
    levelRecord.enemyList = {Kind({1}, {2})};
    UseRecord(levelRecord);
    spawner->spawnPeriod = 0.5f;
    Globals::enemySpawnActive = true;
    spawner->SpawnStart();
    // The first enemy comes at about 1 s and the second at 1.5 s. At 1.55 s the second is killed,
    // while the spawner would wait until 2 s; the wave must not wait with it.
    Run(1.1f);
    KillAll();
    Run(0.45f);
    ASSERT_EQ(Live().size(), 1u);
    KillAll();
    EXPECT_TRUE(WaveEnded());
}

TEST_F(Spawner, NothingSpawnsWhileTheBattleIsPausedOrOnceTheWallHasFallen) {
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 2;
    levelRecord.enemyList = {Kind({1}, {5})};
    UseRecord(levelRecord);
    spawner->spawnPeriod = 1.0f;
    Globals::enemySpawnActive = true;
    spawner->SpawnStart();
    Run(1.1f);
    ASSERT_EQ(Live().size(), 1u);
    Globals::gameActive2 = false;
    Run(3.0f);
    EXPECT_EQ(Live().size(), 1u);
    Globals::gameActive2 = true;
    // The one-second period ran out during the pause, so the next enemy comes as soon as the gate
    // opens, not a full period later.
    Run(0.1f);
    EXPECT_EQ(Live().size(), 2u);

    // The wall falls as in play: its health runs out, the level fails and the gate closes.
    world->CreateObject("Game")->AddComponent<GameManager>();
    Frames(1);
    wall->GetDamage(5000.0f, nullptr, 0, 0);
    ASSERT_TRUE(Globals::winFailActive);
    const int spawned = spawner->spawnCount;
    Run(4.0f);
    EXPECT_EQ(spawner->spawnCount, spawned) << "the rest of the queue waits behind the closed gate";
    EXPECT_TRUE(Live().empty()) << "the listed enemies are cleared from the field";
}

TEST_F(Spawner, TheLastWaveEndsTheMomentItsBossLeavesLastWhetherKilledOrAtTheWall) {
    // Each pass starts again from stored level 0, because winning raises it to 1.
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "the boss killed last" : "the boss reaching the wall last");
        engine::Settings::SetInt("level", 0);
        Globals::currentLevelIndex = 0;
        minions.enemyList = {Kind({}, {}, 20.0f, false, EnemyType::Rat_Standard)};
        minions.enemyList[0].moveSpeed = 0.05f;
        EnemiesSettings levelRecord;
        levelRecord.chapterCount = 1;
        levelRecord.enemyList = {Kind({1}, {1}, 500.0f, true, EnemyType::Duck_Boss)};
        UseRecord(levelRecord);
        // The wave-end test works once per level manager, so each pass watches a new one, which is
        // destroyed when the pass ends.
        level = MakeLevelManager();
        Frames(1);
        Globals::enemySpawnActive = true;
        spawner->SpawnStart();
        Run(11.6f);  // the boss at 11 s, then the first batch of minions
        ASSERT_EQ(Live().size(), 5u);
        // A handle, unlike a raw pointer, can still be tested after the boss object is gone; the
        // loop below stops on that.
        const engine::Handle<Enemy> boss(Live().front());
        ASSERT_TRUE(boss->isBoss);
        for (Enemy* enemy : Live())
            if (!enemy->isBoss) Kill(enemy);
        ASSERT_FALSE(WaveEnded()) << "the boss still fights";
        if (killed) {
            Kill(boss);
        } else {
            // At 60 frames per second, 600 frames give the boss at most ten seconds to reach the
            // wall.
            for (int frame = 0; frame < 600 && boss; ++frame) world->Frame(unitstest::kFrame);
            ASSERT_FALSE(boss) << "the boss reached the wall";
            EXPECT_FLOAT_EQ(wall->currentHealth, 800.0f);
        }
        EXPECT_TRUE(WaveEnded()) << "the level ends in the frame the boss leaves";
        EXPECT_FALSE(level->levelEndCheck);
        EXPECT_EQ(engine::Settings::GetInt("level"), 1);
        Run(11.0f);
        EXPECT_TRUE(Live().empty()) << "no second batch of minions after the wave";
        world->Destroy(&level->gameObject());
        Frames(1);
    }
}

TEST_F(Spawner, ASecondSpawnStartEndsThePreviousSpawningInsteadOfDoublingIt) {
    EnemiesSettings levelRecord;
    levelRecord.chapterCount = 2;
    levelRecord.enemyList = {Kind({1}, {3})};
    UseRecord(levelRecord);
    spawner->spawnPeriod = 1.0f;
    Globals::enemySpawnActive = true;
    spawner->SpawnStart();
    Run(1.1f);
    ASSERT_EQ(Live().size(), 1u);
    spawner->SpawnStart();
    // The second queue brings its three enemies within about 3 s. Had the first one gone on, six
    // would stand here instead of four. The registry's count starts afresh with the new queue, so
    // the enemy left over is not in the 3.
    Run(4.0f);
    EXPECT_EQ(Live().size(), 1u + 3u) << "the first queue stopped at its first enemy";
    EXPECT_EQ(registry->currentEnemyCount, 3);
}

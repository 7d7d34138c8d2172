/*
 * Checks the bookkeeping of listed enemies and soldiers: what a removal does to the label, the
 * progress bar and the wave end, and how the sweeps, the arrow rain and the speed-up use the
 * lists. The fixture wires the registry to a label, a level of three waves and a bar, so one
 * removal can be followed through all of them. Small subclasses count or record calls that the
 * tests would otherwise have to infer from the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/ArrowWeapon.h"
#include "board/SlotsManagement.h"
#include "board/SpawnersData.h"
#include "engine/core/Registry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "flow/WaveProgressManager.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/Soldier.h"

using unitstest::UnitsTestWorld;

namespace {

// Arrows are created from a template, so the test holds no pointer to them and counts here
// instead. The fixture does not reset the counter; a test has to do it.
int arrowsSent = 0;

class CountingArrow : public ArrowWeapon {
public:
    void GoEnemy(Enemy* targetEnemy, int attackDamage) override {
        // The base call comes first, so a counted arrow is also really sent.
        ArrowWeapon::GoEnemy(targetEnemy, attackDamage);
        ++arrowsSent;
    }
};

const engine::Registration kArrowTemplate([] {
    // The name has to match the one the arrow rain test puts into arrowWeapon, or the registry
    // would ask for a different template.
    engine::Templates::Register("Test/Arrow", [](engine::World& world) {
        engine::GameObject* arrow = world.CreateObject("Arrow");
        arrow->AddComponent<CountingArrow>();
        return arrow;
    });
});

class CountingBoard : public SlotsManagement {
public:
    int downs = 0;
    void DownPanel() override { ++downs; }
};

class CountingCreator : public ItemCreatorSubPanel {
public:
    std::vector<int> made;
    void ItemCreator(int itemLevel) override { made.push_back(itemLevel); }
};

class Registry : public UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        registry = MakeRegistry();
        label = world->CreateObject("Count")->AddComponent<engine::Text>();
        registry->enemyCountText = label;
        MakeBase(1000.0f);
        // A level of three waves, so that a wave end is a wave end and not the level's.
        levelRecord.chapterCount = 3;
        MakeSpawner(3)->enemySettingsList = {&levelRecord};
        level = MakeLevelManager();
        progress = world->CreateObject("WaveBar")->AddComponent<WaveProgressManager>();
        bar = world->CreateObject("Slider")->AddComponent<engine::Slider>();
        progress->waveProgress = bar;
        // Matches chapterCount above. Each wave then owns a third of the bar, which the expected
        // values in the tests are built on.
        progress->waveCount = 3;
        Frames(1);
    }
    // Creates an enemy and lists it. Tests whose expectations depend on totalEnemyCount or
    // currentEnemyCount set them after these calls.
    Enemy* Listed(bool boss = false, bool minion = false) {
        Enemy* enemy = MakeEnemy({8.0f, 0.0f, 0.0f}, 50.0f);
        enemy->byBoss = true;
        enemy->isBoss = boss;
        enemy->enemyOfBoss = minion;
        registry->AddEnemyList(enemy);
        return enemy;
    }
    // The flag is read inverted: it is on while the level still watches for the last enemy and
    // goes off when the wave ends.
    bool WaveEnded() const { return !level->cleanEnemyCheckActive; }

    /// The bar's shown value once its animation has ended.
    float BarAfterItsAnimation() {
        Run(0.3f);
        return bar->value();
    }

    EnemiesSettings levelRecord;
    PlayerManager* registry = nullptr;
    engine::Text* label = nullptr;
    LevelManager* level = nullptr;
    WaveProgressManager* progress = nullptr;
    engine::Slider* bar = nullptr;
};

}  // namespace

TEST_F(Registry, EachRegularRemovalMovesTheBarByOneShareAndCountsDownTheLabel) {
    // The second of three waves, ten enemies: the bar runs from 1/3 to 2/3.
    Globals::chapterLevel = 1;
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 10; ++i) enemies.push_back(Listed());
    // The total divides the wave's third into shares of 1/30, while the current count is what the
    // label counts down. After four removals the bar stands at 1/3 + 4/30 = 0.4667.
    registry->totalEnemyCount = registry->currentEnemyCount = 10;
    registry->RemoveEnemyList(enemies[0], false);
    EXPECT_NEAR(BarAfterItsAnimation(), 1.0f / 3.0f + 1.0f / 30.0f, 1e-4f) << "the first reports none removed before it";
    EXPECT_EQ(registry->currentEnemyCount, 9);
    EXPECT_EQ(label->text, "9");
    for (int i = 1; i < 4; ++i) registry->RemoveEnemyList(enemies[size_t(i)], false);
    EXPECT_NEAR(BarAfterItsAnimation(), 0.4667f, 1e-4f) << "the fourth moves it from 0.4333 to 0.4667";

    // An unlisted enemy only refreshes the label; the bar stays.
    registry->currentEnemyCount = 7;
    registry->RemoveEnemyList(enemies[0], false);
    EXPECT_EQ(label->text, "7");
    EXPECT_NEAR(BarAfterItsAnimation(), 0.4667f, 1e-4f);

    // Six enemies are still listed although the current count was just set to 7. The bar must
    // reach 2/3 all the same, so its position cannot hang on that count.
    for (int i = 4; i < 10; ++i) registry->RemoveEnemyList(enemies[size_t(i)], false);
    EXPECT_NEAR(BarAfterItsAnimation(), 2.0f / 3.0f, 1e-4f) << "the last ends where the next wave starts";
}

TEST_F(Registry, ABossAndItsMinionsNeitherMoveTheBarNorHoldBackARegularRemoval) {
    Globals::chapterLevel = 1;
    Enemy* regular = Listed();
    Enemy* boss = Listed(true);
    Enemy* minion = Listed(false, true);
    registry->totalEnemyCount = 1;
    registry->currentEnemyCount = 3;  // the queue of one, the boss and a minion
    registry->RemoveEnemyList(minion, true);
    // The bar has not been moved yet, so it still reads 0 and not the wave's start of 1/3. The
    // minion lowers the current count all the same: three removals bring it from 3 to 0.
    EXPECT_FLOAT_EQ(BarAfterItsAnimation(), 0.0f);
    // The regular one is the wave's only queued enemy: its removal fills the wave's share even
    // with the boss still counted.
    registry->RemoveEnemyList(regular, true);
    EXPECT_NEAR(BarAfterItsAnimation(), 2.0f / 3.0f, 1e-4f);
    registry->RemoveEnemyList(boss, true);
    EXPECT_NEAR(BarAfterItsAnimation(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(registry->currentEnemyCount, 0);
    EXPECT_EQ(label->text, "0");
}

TEST_F(Registry, TheWaveEndCheckRunsOnADeathOrOnTheLastLeaverAndNeverAfterTheLevelEnded) {
    Enemy* first = Listed();
    Enemy* second = Listed();
    registry->RemoveEnemyList(first, false);  // reached the wall, others remain
    EXPECT_FALSE(WaveEnded());
    Globals::winFailActive = true;
    registry->RemoveEnemyList(second, false);
    EXPECT_FALSE(WaveEnded());
    Globals::winFailActive = false;
    // A new enemy is needed because the second one has already left the list, and removing an
    // unlisted enemy does no more than refresh the label.
    Enemy* third = Listed();
    registry->RemoveEnemyList(third, false);
    EXPECT_TRUE(WaveEnded());
}

TEST_F(Registry, TheSoldierSweepClearsBoardSoldiersAtOnceAndFieldSoldiersOneByOne) {
    auto* board = world->CreateObject("Board")->AddComponent<CountingBoard>();
    Frames(1);
    auto soldierAt = [&](const char* name) { return world->CreateObject(name)->AddComponent<Soldier>(); };
    // Handles turn false once their object is destroyed, so they can be tested after the sweep,
    // when a raw pointer would dangle.
    engine::Handle<Soldier> falling(soldierAt("Falling"));
    engine::Handle<Soldier> a(soldierAt("A")), b(soldierAt("B"));
    registry->soldierFurnList = {falling};
    registry->soldierList = {a, b};
    registry->KillEmAllOfSoldier();
    Frames(1);
    EXPECT_FALSE(falling);
    EXPECT_TRUE(a);
    // Field soldiers go in turn: A survives the first frame and is gone after about 0.55 s, B
    // after a further 0.2 s at the latest.
    Run(0.55f);
    EXPECT_FALSE(a);
    Run(0.2f);
    EXPECT_FALSE(b);
    EXPECT_TRUE(registry->soldierList.empty());
    EXPECT_EQ(board->downs, 1);
}

TEST_F(Registry, TheEnemySweepDestroysEveryListedEnemyWithoutCountingOrEndingTheWave) {
    Enemy* one = Listed();
    Enemy* two = Listed();
    const engine::Handle<Enemy> h1(one), h2(two);
    registry->currentEnemyCount = 2;
    registry->KillEmAllOfEnemy();
    Run(0.2f);
    EXPECT_FALSE(h1);
    EXPECT_FALSE(h2);
    EXPECT_TRUE(registry->enemyList.empty());
    // An ordinary removal would have lowered the count, so a steady 2 shows that the sweep
    // bypasses that path and with it the wave end.
    EXPECT_EQ(registry->currentEnemyCount, 2);
    EXPECT_FALSE(WaveEnded());
}

TEST_F(Registry, EnemiesSpeedUpOnlyWhenNoSoldierSoulOrSoldierSpawnerIsLeft) {
    auto* board = world->CreateObject("Board")->AddComponent<CountingBoard>();
    board->areThereSoldierSpawner = true;
    registry->CheckAreThereSoldier();
    EXPECT_FLOAT_EQ(Globals::enemyExtraSpeedFactor, 1.0f);
    board->areThereSoldierSpawner = false;
    Globals::soulCount = 1;
    registry->CheckAreThereSoldier();
    EXPECT_FLOAT_EQ(Globals::enemyExtraSpeedFactor, 1.0f);
    // No soldier is ever listed here, so the spawner flag and the soul count are what hold the
    // factor at 1; with both cleared it rises to 1.5.
    Globals::soulCount = 0;
    registry->CheckAreThereSoldier();
    EXPECT_FLOAT_EQ(Globals::enemyExtraSpeedFactor, 1.5f);
}

TEST_F(Registry, ShuffleKeepsEveryElementAndIsSetByTheSeed) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    world->random().Seed(7);
    registry->ShuffleList(list);
    std::vector<int> again = {0, 1, 2, 3, 4, 5, 6, 7};
    // The first shuffle has advanced the generator, so it must be seeded again for the second one
    // to draw the same numbers.
    world->random().Seed(7);
    registry->ShuffleList(again);
    EXPECT_EQ(list, again);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Registry, AnArrowRainSendsOneArrowPerEnemyUpToItsLevelsCount) {
    SpawnersData data;
    data.arrowRain.resize(2);
    data.arrowRain[1].bulletCount = 3;
    data.arrowRain[1].attackDamage = 12;
    registry->_spawnersData = &data;
    registry->arrowWeapon = "Test/Arrow";
    arrowsSent = 0;
    registry->ArrowRain(1, {0, 0, 0});
    EXPECT_EQ(arrowsSent, 0) << "no enemy, no arrow";
    for (int i = 0; i < 5; ++i) Listed();
    registry->ArrowRain(1, {0, 0, 0});
    EXPECT_EQ(arrowsSent, 3);
    // Shortens the list without destroying the enemies. The number of arrows is the smaller of
    // list size and bulletCount: 3 for five enemies, 2 for two.
    registry->enemyList.resize(2);
    arrowsSent = 0;
    registry->ArrowRain(1, {0, 0, 0});
    EXPECT_EQ(arrowsSent, 2);
}

TEST_F(Registry, TheDebugKeyBMakesAHandItemOfTheLevelsTier) {
    auto* creator = world->CreateObject("Creator")->AddComponent<CountingCreator>();
    Globals::currentLevelIndex = 12;
    engine::Input::QueueKeyDown("b");
    Frames(1);
    // The release ends the press, and the extra frame lets a repeated reaction show: the list must
    // hold exactly one entry.
    engine::Input::QueueKeyUp("b");
    Frames(1);
    EXPECT_EQ(creator->made, std::vector<int>{2});
}

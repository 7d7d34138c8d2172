// The content against what its users need: every template a record names is registered and
// builds with the components the game looks up on it; records hold together; every scene and
// template builds with no error logged; the game's layers are declared with their matrix.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/Items.h"
#include "content/LevelRecords.h"
#include "content/units/EnemyRecords.h"
#include "content/units/EnemyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Slider.h"
#include "flow/LevelBGSlide.h"
#include "tests/support/GameTestWorld.h"
#include "units/AIHealthController.h"
#include "units/AIMoving.h"
#include "units/ArmorBar.h"
#include "units/Enemy.h"
#include "units/HealthBar.h"
#include "units/Target.h"

namespace {

using engine::GameObject;

// The world comes from the base fixture through a pointer, which lets a test swap in a fresh one.
// Until that happens, whatever Build makes stays in the same world, so later builds in a test run
// beside earlier ones.
class Content : public gametest::GameTestWorld {
protected:
    /// Builds a registered template into the world; nullptr (and a failure) when none is registered.
    GameObject* Build(const engine::Template& name) {
        // The lookup gives a pointer to the builder, null for an unknown name. A fatal assertion
        // needs a function returning void, so a miss is recorded with EXPECT_NE and nullptr is
        // handed back; callers that go on to use the root must assert on it themselves.
        const engine::TemplateBuilder* builder = engine::Templates::Find(name.name);
        EXPECT_NE(builder, nullptr) << "no template \"" << name.name << "\"";
        return builder ? (*builder)(*world) : nullptr;
    }
};

/// Every enemy kind a record names, with where it was named.
std::vector<std::pair<std::string, const EnemyStruct*>> EnemyKinds() {
    // The pairs point into the record lists instead of copying them, so those lists have to
    // outlive the result and must not be resized while it is in use. A kind named by several
    // levels appears once for each, with its own label.
    std::vector<std::pair<std::string, const EnemyStruct*>> kinds;
    const std::vector<EnemiesSettings>& levels = LevelEnemyRecords();
    for (size_t level = 0; level < levels.size(); ++level)
        for (const EnemyStruct& kind : levels[level].enemyList)
            kinds.emplace_back("level " + std::to_string(level), &kind);
    // Boss minions belong to no level, so they are appended under their own label and get the same
    // checks as the level enemies.
    for (const EnemyStruct& kind : BossMinionRecord().enemyList) kinds.emplace_back("boss minions", &kind);
    return kinds;
}

}  // namespace

TEST_F(Content, EveryLevelBackgroundCarriesTheSlideThatMovesIt) {
    const std::vector<LevelScriptable> levels = content::LevelRecords();
    ASSERT_FALSE(levels.empty());
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level record " + std::to_string(i));
        GameObject* root = Build(levels[i].levelPrefab);
        ASSERT_NE(root, nullptr);
        // Passing true includes inactive children, so a slide on a part that starts hidden is
        // still found.
        const LevelBGSlide* slide = root->GetComponentInChildren<LevelBGSlide>(true);
        ASSERT_NE(slide, nullptr);
        EXPECT_NE(slide->levelBG_TR.Get(), nullptr);
        EXPECT_NE(&slide->levelBG_TR->gameObject(), root) << "the root holds the slide; a child moves";
        EXPECT_GT(slide->stepCount, 0.0f);
    }
}

TEST_F(Content, EveryUnlockRecordNamesABoardItemAndItsOwnKeyInLevelOrder) {
    const std::vector<NewItemData> items = content::NewItemRecords();
    std::set<std::string> keys;
    // Starting at 0 also rules out a negative level in the first record. Equal neighbours are
    // allowed: levels 2, 2, 5 pass, while 2, 5, 4 fails at the third record.
    int previousLevel = 0;
    for (const NewItemData& item : items) {
        SCOPED_TRACE(item.selectableItem.name);
        GameObject* root = Build(item.selectableItem);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<Items>(), nullptr);
        EXPECT_FALSE(item.itemExplain.empty());
        // The second member of insert's result is false when the key was already in the set, so a
        // duplicate is reported at the record that repeats it.
        EXPECT_TRUE(keys.insert(item.itemID_Name).second) << "key used twice: " << item.itemID_Name;
        EXPECT_GE(item.levels, previousLevel) << "popups come in level order";
        previousLevel = item.levels;
    }
}

TEST_F(Content, EveryEnemyKindARecordNamesBuildsAWiredEnemyOfThatKind) {
    for (const auto& [where, kind] : EnemyKinds()) {
        SCOPED_TRACE(where + ": " + kind->enemyPrefab.name);
        GameObject* root = Build(kind->enemyPrefab);
        ASSERT_NE(root, nullptr);
        const Enemy* enemy = root->GetComponent<Enemy>();
        // Both lookups are followed by fatal assertions because the checks below read through
        // these pointers; the other components are just tested for presence.
        const AIHealthController* health = root->GetComponent<AIHealthController>();
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(health, nullptr);
        // This goes the opposite way from the record: the type stored on the built enemy is turned
        // back into a template name, so a template registered under one name but carrying another
        // kind's type fails here.
        EXPECT_EQ(EnemyTemplateName(enemy->enemyType), kind->enemyPrefab.name);
        // Enemy types run in groups of three with the boss last, so values 2, 5 and 8 are bosses:
        // 5 % 3 is 2, while 4 % 3 is 1. Inserting a type in the middle of the enum would shift
        // this pattern for the types after it.
        EXPECT_EQ(kind->isBoss, int(enemy->enemyType) % 3 == 2) << "a boss record names a boss kind";
        EXPECT_NE(root->GetComponent<AIMoving>(), nullptr);
        EXPECT_NE(root->GetComponent<Target>(), nullptr);
        EXPECT_NE(root->GetComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_NE(root->GetComponentInChildren<engine::Collider2D>(true), nullptr);
        EXPECT_NE(enemy->aiMoving.Get(), nullptr);
        EXPECT_NE(enemy->animator.Get(), nullptr);
        EXPECT_NE(enemy->enemySpriteParentTR.Get(), nullptr);
        EXPECT_FALSE(enemy->enemySpriteList.empty());
        EXPECT_NE(enemy->projectileTargetTR.Get(), nullptr);
        EXPECT_NE(enemy->moneyGO.Get(), nullptr);
        // The bars are asserted, not merely expected, since the next checks dereference them.
        ASSERT_NE(health->_healthBar.Get(), nullptr);
        ASSERT_NE(health->_armorBar.Get(), nullptr);
        EXPECT_NE(health->_healthBar->slider.Get(), nullptr);
        EXPECT_NE(health->_armorBar->armorPanel_GO.Get(), nullptr);
        EXPECT_EQ(root->layer(), engine::Layers::NameToLayer("Enemy"));
    }
}

TEST_F(Content, EnemyRecordsHoldTogether) {
    const std::vector<EnemiesSettings>& levels = LevelEnemyRecords();
    ASSERT_FALSE(levels.empty());
    for (size_t level = 0; level < levels.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const EnemiesSettings& record = levels[level];
        // Fatal because the count sizes the vector below; a negative value cast to size_t would
        // ask for an enormous allocation.
        ASSERT_GE(record.chapterCount, 1);
        EXPECT_GE(record.healthFactorActivatorStep, 1);
        // Waves are numbered from 1, so the extra slot lets a wave number serve directly as the
        // index and slot 0 stays unused. With chapterCount 3 there are four slots, 0 to 3.
        std::vector<int> enemiesInWave(size_t(record.chapterCount) + 1, 0);
        bool bossInLastWave = false;
        for (const EnemyStruct& kind : record.enemyList) {
            SCOPED_TRACE(kind.enemyPrefab.name);
            // chapters and _count are parallel lists: entry i of one belongs to entry i of the
            // other. Unequal lengths must stop the test here, as the loop reads _count with an
            // index bounded by chapters.
            ASSERT_EQ(kind.chapters.size(), kind._count.size()) << "one count per wave the kind comes in";
            for (size_t i = 0; i < kind.chapters.size(); ++i) {
                const int wave = kind.chapters[i];
                // The two range checks are fatal because wave indexes enemiesInWave a few lines
                // down.
                ASSERT_GE(wave, 1);
                ASSERT_LE(wave, record.chapterCount);
                if (i > 0) {
                    EXPECT_GT(wave, kind.chapters[i - 1]) << "waves listed once, in order";
                }
                EXPECT_GT(kind._count[i], 0);
                // Adds up across kinds. With chapters {1, 3} and _count {4, 2}, slot 1 gains 4 and
                // slot 3 gains 2; in a three-wave level another kind then has to fill wave 2, or
                // the check after the loop fails.
                enemiesInWave[size_t(wave)] += kind._count[i];
                if (kind.isBoss && wave == record.chapterCount) bossInLastWave = true;
            }
        }
        for (int wave = 1; wave <= record.chapterCount; ++wave) EXPECT_GT(enemiesInWave[size_t(wave)], 0) << "wave " << wave;
        EXPECT_TRUE(bossInLastWave);
    }
    EXPECT_FALSE(BossMinionRecord().enemyList.empty());
    for (const auto& [where, kind] : EnemyKinds()) {
        SCOPED_TRACE(where + ": " + kind->enemyPrefab.name);
        EXPECT_GT(kind->enemyHealthRange.x, 0.0f);
        // Equal ends are allowed and give a fixed health value.
        EXPECT_LE(kind->enemyHealthRange.x, kind->enemyHealthRange.y);
        EXPECT_GT(kind->enemyDamage, 0.0f);
        EXPECT_GT(kind->_attackCooldown, 0.0f);
        EXPECT_GT(kind->moveSpeed, 0.0f);
    }
    for (const EnemyStruct& minion : BossMinionRecord().enemyList) EXPECT_FALSE(minion.isBoss) << minion.enemyPrefab.name;
}

TEST_F(Content, EveryRegisteredSceneBuildsAndRunsASecondWithNoErrorLogged) {
    const std::vector<std::string> scenes = engine::Scenes::Names();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // A new world for each scene keeps objects of the previous one out of the result. The new
        // world is constructed before the assignment destroys the old one, so two exist for a
        // moment.
        world = std::make_unique<engine::World>();
        // LoadSceneNow builds the scene inside the call, so it is in place before the first
        // simulated frame.
        ASSERT_TRUE(world->LoadSceneNow(scene));
        Run(1.0f);
        EXPECT_FALSE(world->Objects().empty());
    }
    // The fixture fails the test on any error logged.
}

TEST_F(Content, EveryRegisteredTemplateBuildsWithNoErrorLogged) {
    const std::vector<std::string> names = engine::Templates::Names();
    ASSERT_FALSE(names.empty());
    // EXPECT_NE lets the loop go on after a failure, so one run reports each template that does
    // not build. They share one world.
    for (const std::string& name : names) EXPECT_NE(Build(name), nullptr) << name;
}

TEST_F(Content, TheGameDeclaresItsLayersWithTheirMatrixAndTheResetKeepsThem) {
    using engine::Layers;
    // The first pass checks the declarations as the process started with them, then disturbs the
    // matrix and resets. The second repeats the same checks on what the reset left behind.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "at start-up" : "after the process reset");
        // The numbers are written out on purpose: adding or reordering layers so that one of these
        // moves makes the test fail, even if its name still resolves.
        const struct {
            const char* name;
            int index;
        } layers[] = {{"Default", 0}, {"Draggable", 3}, {"Item", 4}, {"Soldier", 5}, {"Enemy", 6}};
        for (const auto& layer : layers) EXPECT_EQ(Layers::NameToLayer(layer.name), layer.index) << layer.name;
        const int enemy = Layers::NameToLayer("Enemy");
        EXPECT_FALSE(Layers::Collide(enemy, enemy)) << "enemies never meet each other";
        for (const char* other : {"Default", "Draggable", "Item", "Soldier"})
            EXPECT_TRUE(Layers::Collide(enemy, Layers::NameToLayer(other))) << other;
        // Turning off a pair that is declared as colliding gives the reset something to undo.
        // Without this change the last check would hold even if ResetAll did nothing to the
        // matrix.
        Layers::SetCollide(Layers::NameToLayer("Item"), Layers::NameToLayer("Soldier"), false);
        engine::ProcessState::ResetAll();
        EXPECT_TRUE(Layers::Collide(Layers::NameToLayer("Item"), Layers::NameToLayer("Soldier")));
    }
}

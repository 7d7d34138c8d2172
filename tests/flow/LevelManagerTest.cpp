/*
 * Follows a level through its waves: the clear of a wave, the timed steps after it, the reward,
 * and the win or fail that ends it. Most tests load the main scene, call the wave check directly
 * and then step time past the delays that follow. After a clear the pit empties at 0.25 s, the
 * shop opens at about 1.5 s and the guards against a second clear re-arm at 2.25 s. Others cover
 * the choice of level record, start order, unlocked items, the sliding background and the end of
 * all listed enemies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Furniture.h"
#include "board/Items.h"
#include "board/SlotsManagement.h"
#include "content/LevelRecords.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LevelBGSlide.h"
#include "flow/LevelManager.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "tests/flow/FlowTestWorld.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"

using flowtest::FlowTestWorld;

namespace {

class WaveFlow : public FlowTestWorld {
protected:
    LevelManager& level() { return *LevelManager::Instance; }
    UIManager& hud() { return *UIManager::Instance; }
    /// What the battle registry does when the last enemy of a wave leaves.
    void ClearWave() { level().CleanEnemyCheck(); }
};

// Reads the current level index in its own start step, created before the level manager.
class LevelIndexProbe : public engine::Component {
public:
    // Starts at -1 so that a start step that never ran cannot be taken for level index 0.
    int seen = -1;
    void Start() override { seen = Globals::currentLevelIndex; }
};

}  // namespace

TEST_F(WaveFlow, ThreeWavesOfLevelTwoAdvanceTheLabelStoreTheBestWaveAndWinOnce) {
    // Index 1 is shown as "Level 2", and it also ends the key of the best wave, "bestscore1".
    engine::Settings::SetInt("level", 1);
    LoadMainScene(3);
    ASSERT_EQ(Globals::currentLevelIndex, 1);
    EXPECT_EQ(level().levelText->text, "Level 2");
    level().PuzzleAreaCreate();
    EXPECT_EQ(level().waveText->text, "Wave 1/3");
    Globals::gameActive = true;

    // First wave cleared.
    ClearWave();
    EXPECT_EQ(Globals::chapterLevel, 1);
    EXPECT_EQ(level().waveText->text, "Wave 2/3");
    EXPECT_TRUE(hud().waveCompleteTextGO->activeSelf());
    EXPECT_FALSE(hud().bossComingTextGO->activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("bestscore1"), 1);

    // Removals inside the 2.25 s window change nothing; the guards re-arm at 2.25 s.
    Run(1.0f);
    ClearWave();
    EXPECT_EQ(Globals::chapterLevel, 1);
    // Together with the second above this makes 2.3 s since the clear, just past the re-arming.
    Run(1.3f);
    EXPECT_TRUE(level().cleanEnemyCheckActive);
    EXPECT_TRUE(level().chapterEndActive);

    // Second wave cleared: the last wave comes with its boss.
    ClearWave();
    EXPECT_EQ(Globals::chapterLevel, 2);
    EXPECT_EQ(level().waveText->text, "Wave 3/3");
    EXPECT_TRUE(hud().bossComingTextGO->activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("bestscore1"), 2);
    Run(2.3f);

    // Last wave cleared: the level is won once and the next level stored.
    ClearWave();
    // A repeated clear right after the win must be ignored; otherwise the index would reach 3 and
    // a second completion be reported.
    ClearWave();
    EXPECT_EQ(Globals::currentLevelIndex, 2);
    EXPECT_EQ(engine::Settings::GetInt("level"), 2);
    // The best wave stays at the 2 stored by the second clear; winning does not write a 3.
    EXPECT_EQ(engine::Settings::GetInt("bestscore1"), 2);
    EXPECT_TRUE(Globals::winFailActive);
    EXPECT_EQ(hud().complete_LevelText->text, "LV2");
    EXPECT_EQ(hud().complete_waveText->text, "Wave 3/3");
    EXPECT_EQ(SdkEvents("level_completed"), 1);
    Run(2.1f);
    EXPECT_TRUE(hud().completePanelGO->activeSelf());
    EXPECT_EQ(SdkEvents("level_completed"), 1);
}

TEST_F(WaveFlow, TheFirstLevelNeverAnnouncesTheBoss) {
    LoadMainScene(3);
    ClearWave();
    Run(2.3f);
    ClearWave();
    EXPECT_EQ(Globals::chapterLevel, 2);
    // The same step into the last wave shows the boss text at level index 1, but at index 0
    // neither banner is up.
    EXPECT_FALSE(hud().bossComingTextGO->activeSelf());
    EXPECT_FALSE(hud().waveCompleteTextGO->activeSelf());
}

// The reward is 5 minus the number of placed items and stops at zero: 2 placed pay 3, and 6 placed
// pay 0, not -1.
TEST_F(WaveFlow, WaveRewardIsThePerWaveMoneyMinusThePlacedItems) {
    const struct {
        int placed;
        int money;
    } cases[] = {{2, 3}, {0, 5}, {5, 0}, {6, 0}};
    tuning.chapterPerMoney = 5;
    LoadMainScene(3);
    for (const auto& c : cases) {
        SlotsManagement* board = SlotsManagement::Instance;
        board->allItemSlot.clear();
        for (int i = 0; i < c.placed; ++i)
            board->allItemSlot.push_back(world->CreateObject("Item")->AddComponent<Items>());
        Globals::moneyAmount = 0;
        // Each case has to clear a first wave. Left to count on, the third case would clear the
        // last of the three waves and win the level.
        Globals::chapterLevel = 0;
        ClearWave();
        // The wait also outlasts the 2.25 s guard window, without which the clear of the next case
        // would be ignored.
        Run(2.3f);  // the banknotes fly to the counter and are credited on arrival
        EXPECT_EQ(Globals::moneyAmount, c.money) << c.placed << " placed";
    }
}

TEST_F(WaveFlow, ALevelLostDuringTheWaveEndEmptiesThePitRearmsTheGuardsAndKeepsTheShopClosed) {
    engine::Settings::SetInt("level", 1);
    LoadMainScene(3);
    Globals::gameActive = true;
    Globals::gameActive2 = true;
    PlayerManager* registry = PlayerManager::Instance;
    ASSERT_NE(registry, nullptr);
    // Held by handle so that the test can see the piece being destroyed.
    engine::Handle<Furniture> piece(world->CreateObject("PitPiece")->AddComponent<Furniture>());
    registry->furnitureList.push_back(piece);
    ClearWave();
    Run(0.1f);
    // The fail comes 0.1 s into the wave end, before the pit is emptied. The clean-up still has to
    // run: the piece is there at 0.2 s and gone at 0.3 s.
    GameManager::Instance->Fail();
    Run(0.1f);
    EXPECT_TRUE(piece) << "the pit is emptied at a quarter second";
    Run(0.1f);
    EXPECT_FALSE(piece);
    EXPECT_TRUE(registry->furnitureList.empty());
    // Now 2.9 s after the clear, past the time at which the shop would have opened and the guards
    // re-armed.
    Run(2.6f);
    EXPECT_TRUE(level().cleanEnemyCheckActive);
    EXPECT_TRUE(level().chapterEndActive);
    EXPECT_FALSE(hud().itemSelectPanelGO->activeSelf()) << "the shop stays shut over the fail panel";
    EXPECT_TRUE(hud().failPanelGO->activeSelf());
    // The level is over: no removal ends another wave.
    Enemy* enemy = world->CreateObject("Enemy")->AddComponent<Enemy>();
    registry->AddEnemyList(enemy);
    // The guards are armed again by now, so it is the ended level that must keep this last removal
    // from raising the wave count to 2.
    registry->RemoveEnemyList(enemy, true);
    EXPECT_EQ(Globals::chapterLevel, 1);
}

TEST_F(WaveFlow, ALevelWithoutAWaveRecordIsHeldAndLoggedOnceInsteadOfWon) {
    ExpectError("the level's enemy record is missing or has no waves");
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "no record" : "a record of no waves");
        // The error log runs on across both rounds, so each round counts from where it began.
        const size_t before = LoggedErrors().size();
        LoadMainScene(0);
        // Loading always assigns a record, so the missing one has to be made afterwards. The other
        // round keeps the record with its zero waves.
        if (missing) EnemySpawners::Instance->enemySettings = nullptr;
        Globals::gameActive = true;
        Globals::gameActive2 = true;
        ClearWave();
        // The second clear must not log the error again.
        ClearWave();
        EXPECT_EQ(Globals::currentLevelIndex, 0);
        EXPECT_EQ(engine::Settings::GetInt("level"), 0) << "no win stored";
        EXPECT_FALSE(Globals::winFailActive);
        EXPECT_EQ(SdkEvents("level_completed"), 0);
        EXPECT_EQ(LoggedErrors().size(), before + 1) << "logged once";
    }
}

TEST_F(WaveFlow, WithoutAFailTheShopReopensAfterTheWaveEnd) {
    LoadMainScene(3);
    Globals::gameActive = true;
    Globals::gameActive2 = true;
    ClearWave();
    // The second run flag drops with the clear itself, which closes the battle gate well before
    // the shop opens.
    EXPECT_FALSE(Globals::gameActive2);
    Run(1.4f);
    EXPECT_FALSE(hud().itemSelectPanelGO->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(hud().itemSelectPanelGO->activeSelf());
}

TEST_F(WaveFlow, LaterLevelsShareTheThirdRecord) {
    // Index 7 lies beyond the third record, so the shared later template is used, while the label
    // and the start event still say level 8.
    engine::Settings::SetInt("level", 7);
    LoadMainScene(3);
    EXPECT_EQ(level().levelText->text, "Level 8");
    EXPECT_EQ(level().currentLevel_set.levelPrefab.name, content::kLaterLevelTemplate);
    ASSERT_TRUE(level().loadedLevel);
    EXPECT_TRUE(level()._levelBgSlide);
    EXPECT_EQ(SdkEvents("level_started"), 1);
    EXPECT_NE(engine::PublisherSdk::Events().lines().front().find("\"level\":8"), std::string::npos);
}

TEST_F(WaveFlow, AShortRecordListFallsBackToItsLastRecord) {
    engine::Settings::SetInt("level", 2);
    world->LoadSceneNow("MainScene");
    // The list is cut between the load and the first frame, because the level manager picks its
    // record in its start step. Index 2 then finds a single record and falls back to that one.
    LevelManager::Instance->level_set.resize(1);
    world->Frame(flowtest::kFrame);
    EXPECT_EQ(level().currentLevel_set.levelPrefab.name, content::kTutorialLevelTemplate);
    EXPECT_TRUE(level().loadedLevel);
}

TEST_F(WaveFlow, TheLevelManagerStartsBeforeEveryOtherComponent) {
    engine::Settings::SetInt("level", 3);
    // The probe is created first yet reads the stored 3, so the start order does not follow
    // creation order. Any component may rely on the level index in its own start step.
    auto* probe = world->CreateObject("Probe")->AddComponent<LevelIndexProbe>();
    auto* manager = world->CreateObject("Level")->AddComponent<LevelManager>();
    manager->level_set = content::LevelRecords();
    ExpectError("LevelManager.LevelLoad: missing GameManager");  // a level manager alone
    ExpectError("LevelManager on \"Level\": missing");
    world->Frame(flowtest::kFrame);
    EXPECT_EQ(probe->seen, 3);
}

TEST_F(WaveFlow, AStartLevelOverrideIsStoredAndPlayed) {
    world->LoadSceneNow("MainScene");
    // Like the record list, the override has to be in place before the first frame starts the
    // level manager.
    LevelManager::Instance->startLevelIndex = 5;
    world->Frame(flowtest::kFrame);
    EXPECT_EQ(Globals::currentLevelIndex, 5);
    EXPECT_EQ(engine::Settings::GetInt("level"), 5);
    EXPECT_EQ(level().levelText->text, "Level 6");
}

TEST_F(WaveFlow, UnlockedItemsAreStoredOnceAndNeverShownAgain) {
    engine::Settings::SetInt("level", 2);
    LoadMainScene(3);
    EXPECT_EQ(engine::Settings::GetInt("newitem_arrowrain"), 1);
    EXPECT_EQ(engine::Settings::GetInt("newitem_crushingstone"), 1);
    EXPECT_EQ(engine::Settings::GetInt("newitem_snowflake"), 0);
    EXPECT_TRUE(Globals::openedActive);
    ASSERT_NE(MenuManager::Instance, nullptr);
    // Two items are new at this level. Their flags are stored as they are queued, so the replay
    // below finds nothing to show and its counter stays at 0.
    EXPECT_EQ(MenuManager::Instance->itemID_Counter, 2);

    // Replaying the level shows nothing new.
    world->LoadScene("MainScene");
    world->Frame(flowtest::kFrame);
    world->Frame(flowtest::kFrame);
    ASSERT_NE(MenuManager::Instance, nullptr);
    EXPECT_EQ(MenuManager::Instance->itemID_Counter, 0);
    EXPECT_EQ(engine::Settings::GetInt("newitem_arrowrain"), 1);
}

TEST_F(WaveFlow, TheBackgroundSlidesToTheWavesShareInOneSecond) {
    world->LoadSceneNow("MainScene");
    world->Frame(flowtest::kFrame);
    LevelBGSlide* slide = level()._levelBgSlide;
    ASSERT_NE(slide, nullptr);
    // Four steps lead from x = 2 to x = -2, so each wave moves the background by -1 and wave 2
    // puts it at 0.
    slide->axisBounding = {2.0f, -2.0f};
    slide->stepCount = 4.0f;
    engine::Transform* background = slide->levelBG_TR;
    background->SetLocalPosition({2.0f, 0.5f, 0.0f});
    Globals::chapterLevel = 2;  // half way: x goes to 0
    slide->LevelBG_Slide();
    Run(0.5f);
    // Half of the one-second slide from 2 to 0. Only x moves; y keeps its 0.5.
    EXPECT_NEAR(background->localPosition().x, 1.0f, 0.1f);
    Run(0.55f);
    EXPECT_NEAR(background->localPosition().x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(background->localPosition().y, 0.5f);

    // 9 of 4 steps would carry x to -7 without the clamp.
    Globals::chapterLevel = 9;  // past the last step: clamped
    slide->LevelBG_Slide();
    Run(1.1f);
    EXPECT_NEAR(background->localPosition().x, -2.0f, 1e-4f);

    // A record without steps: wave 0 stays at the start, any later wave is at the end.
    slide->stepCount = 0.0f;
    Globals::chapterLevel = 0;
    slide->LevelBG_Slide();
    Run(1.1f);
    EXPECT_NEAR(background->localPosition().x, 2.0f, 1e-4f);
    Globals::chapterLevel = 1;
    slide->LevelBG_Slide();
    Run(1.1f);
    EXPECT_NEAR(background->localPosition().x, -2.0f, 1e-4f);
}

TEST_F(WaveFlow, TheLevelEndEndsEveryListedEnemyAndEmptiesTheList) {
    LoadMainScene(3);
    PlayerManager* registry = PlayerManager::Instance;
    ASSERT_NE(registry, nullptr);
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 3; ++i) {
        Enemy* enemy = world->CreateObject("Enemy")->AddComponent<Enemy>();
        enemies.push_back(enemy);
        registry->enemyList.push_back(enemy);
    }
    // Its entry stays in the list, so the level end meets a dead handle between two live ones. The
    // raw pointer must not be read afterwards, which is why only the first and third enemies are
    // checked.
    world->Destroy(&enemies[1]->gameObject());  // gone before the level end: skipped
    level().AllEnemyDeath();
    EXPECT_TRUE(registry->enemyList.empty());
    EXPECT_FALSE(enemies[0]->enemyAlive);
    EXPECT_FALSE(enemies[2]->enemyAlive);
}

// The battle units in the real main scene: the menu and the Start button, the unlock popups, and
// whole waves of the first level walking onto the wall until the level fails and reloads.

#include <gtest/gtest.h>

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "flow/MenuManager.h"
#include "flow/NewItemData.h"
#include "flow/UIManager.h"
#include "handboard/Item.h"
#include "handboard/SlotManager.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/HealthBar.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeManager.h"

using unitstest::UnitsTestWorld;

namespace {

// Overrides the drop so it only counts calls, which lets the Start test tell an item that was
// shown from one that was dropped.
class DroppingItem : public Item {
public:
    int drops = 0;
    void DropInSlot_Item() override { ++drops; }
};

// Registration runs during static initialisation, before any test, so the popup test can name this
// template in `NewItemData::selectableItem`. The collider matters: without one, that test's loop
// over the copy's colliders would have nothing to check.
const engine::Registration kPopupItem([] {
    engine::Templates::Register("Test/PopupItem", [](engine::World& world) {
        engine::GameObject* item = world.CreateObject("PopupItem");
        item->AddComponent<engine::CircleCollider2D>();
        return item;
    });
});

class BattleScene : public UnitsTestWorld {
protected:
    // The extra frame lets the loaded objects run once, so callers read menu and base state as it
    // stands after the first update.
    void Load() {
        world->LoadSceneNow("MainScene");
        Frames(1);
    }
    // These accessors read the static `Instance` on each call, so they follow the new objects
    // after a reload. A reference kept across a reload would point at the old scene. They
    // dereference without a check, so `Load` has to come first.
    MenuManager& menu() { return *MenuManager::Instance; }
    PlayerController& base() { return *PlayerController::Instance; }
    PlayerManager& registry() { return *PlayerManager::Instance; }
    UIManager& hud() { return *UIManager::Instance; }

    /// Presses Battle and lets the first soldier open the spawner (the test hook of the runs).
    void Battle() {
        hud().BattleButtonClick();
        Globals::enemySpawnActive = true;
    }
    /// Picks the first upgrade card offered between waves and waits out the panel's close.
    void PickUpgradeCard() {
        // Guards the `[0]` on the next line. A failed ASSERT returns from this helper only; the
        // calling test carries on.
        ASSERT_FALSE(UpgradeManager::Instance->randomUpgrades.empty()) << "cards are offered between waves";
        UpgradeManager::Instance->randomUpgrades[0]->BuyUpgradeButton();
        Run(2.1f);
    }
    /// Steps until `done` holds or `seconds` have passed; true when it held.
    template <class Done> bool RunUntil(Done done, float seconds) {
        // The time limit becomes a whole number of frames, rounded down. `done` is tested before
        // each step, so a condition that already holds costs no frame.
        for (int i = 0; i < int(seconds / unitstest::kFrame); ++i) {
            if (done()) return true;
            world->Frame(unitstest::kFrame);
        }
        // One more check, because the last step of the loop may have made the condition true.
        return done();
    }
};

}  // namespace

TEST_F(BattleScene, TheFirstLaunchShowsOnlyTheStartHintAndTheSecondTheSkillHintOnce) {
    Load();
    EXPECT_TRUE(menu().mainMenuGO->activeSelf());
    EXPECT_FALSE(menu().skillMenuGO->activeSelf());
    EXPECT_TRUE(menu().startTapGO->activeSelf());
    EXPECT_FALSE(menu().bottomButtonMenuGO->activeSelf());
    EXPECT_FALSE(menu().moneyPanel->activeSelf());
    EXPECT_TRUE(menu().starPanel->activeSelf());

    // The value 1 is what Start_Button stores, as the next test shows, so this reload acts as the
    // second launch without playing a run. Loading then moves the setting on to 2.
    engine::Settings::SetInt("firststarttutorial", 1);
    Load();
    EXPECT_FALSE(menu().startTapGO->activeSelf());
    EXPECT_TRUE(menu().bottomButtonMenuGO->activeSelf());
    EXPECT_TRUE(menu().upgradeMenuTapGO->activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("firststarttutorial"), 2);
    menu().Open_SkillMenu();
    EXPECT_FALSE(menu().mainMenuGO->activeSelf());
    EXPECT_TRUE(menu().skillMenuGO->activeSelf());
    EXPECT_TRUE(menu().upgradeButtonTapGO->activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("skillupgradetutorial"), 1);

    // With the tutorial at 2 and the skill hint recorded as 1, a further load must leave the
    // upgrade hint hidden.
    Load();
    EXPECT_FALSE(menu().upgradeMenuTapGO->activeSelf());
}

TEST_F(BattleScene, StartBeginsTheRunFillsTheWallAndOpensTheShop) {
    Load();
    // Both values are set before Start_Button because the press is what uses them: the wall must
    // come out at 150 health, and 2.7 must bring out two hand items.
    Globals::maxHealthUpgradeValue = 50.0f;
    Globals::handLevelAbility = 2.7f;
    auto* hand = world->CreateObject("HandBoard")->AddComponent<SlotManager>();
    std::vector<DroppingItem*> items;
    // Three items for an expected two: rounding 2.7 up instead of cutting it would show the third.
    // They start inactive so that activation can only come from the press.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* object = world->CreateObject("HandItem" + std::to_string(i));
        items.push_back(object->AddComponent<DroppingItem>());
        object->SetActive(false);
        hand->itemHandLevelList.emplace_back(items.back());
    }
    Frames(1);
    menu().Start_Button();
    EXPECT_TRUE(Globals::gameActive);
    EXPECT_TRUE(Globals::itemClickActive);
    EXPECT_FALSE(menu().mainMenuGO->activeSelf());
    EXPECT_TRUE(menu().moneyPanel->activeSelf());
    EXPECT_FALSE(menu().starPanel->activeSelf());
    EXPECT_TRUE(hud().itemSelectPanelGO->activeSelf());
    EXPECT_TRUE(LevelManager::Instance->wavePanelGO->activeSelf());
    EXPECT_EQ(LevelManager::Instance->waveText->text, "Wave 1/3");
    EXPECT_FLOAT_EQ(base().playerHealthController->totalHealth, 150.0f);
    EXPECT_FLOAT_EQ(base().playerHealthController->currentHealth, 150.0f);
    EXPECT_EQ(engine::Settings::GetInt("firststarttutorial"), 1);
    EXPECT_EQ(engine::Settings::GetInt("itemdroptutorial"), 1);
    EXPECT_TRUE(items[0]->gameObject().activeSelf());
    EXPECT_TRUE(items[1]->gameObject().activeSelf());
    EXPECT_FALSE(items[2]->gameObject().activeSelf()) << "2.7 drops two";
    // Showing and dropping are separate steps. The press activates the items at once, while their
    // drop follows a moment later, within 0.15 s.
    EXPECT_EQ(items[0]->drops, 0);
    Run(0.15f);
    EXPECT_EQ(items[0]->drops, 1);
    EXPECT_EQ(items[1]->drops, 1);
}

TEST_F(BattleScene, UnlockPopupsAppearASecondApartShrinkFromTheThirdAndCloseWithTheirButton) {
    Load();
    NewItemData unlock;
    unlock.selectableItem = "Test/PopupItem";
    unlock.itemExplain = "A pig!";
    // Three requests in the same frame must queue instead of opening together: the first shows by
    // 1.05 s, the second by 2.05 s and the third by 3.05 s.
    for (int i = 0; i < 3; ++i) menu().NewItemsPopupOpen(unlock);
    EXPECT_FALSE(menu().startButtonGO->activeSelf());
    EXPECT_TRUE(menu().itemPopUpParentGO->activeSelf());
    auto shown = [&](int i) { return menu().itemPopUpList[size_t(i)]->gameObject().activeSelf(); };
    // The extra 0.05 s puts this check and the later ones just past a whole second, so frame
    // rounding cannot decide the result.
    Run(1.05f);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    Run(1.0f);
    EXPECT_TRUE(shown(1));
    EXPECT_FLOAT_EQ(menu().itemPopUpList[0]->transform().localScale().x, 1.0f);
    Run(1.0f);
    EXPECT_TRUE(shown(2));
    // The first entry kept full size while two were shown and drops to 0.75 once the third
    // appears.
    EXPECT_FLOAT_EQ(menu().itemPopUpList[0]->transform().localScale().x, 0.75f);
    EXPECT_EQ(menu().itemPopUpList[2]->explainText->text, "A pig!");
    engine::Transform* entry = &menu().itemPopUpList[2]->transform();
    // Must hold before the next line, which takes the child at `childCount() - 1`; an entry
    // without children would ask for index -1.
    ASSERT_EQ(entry->childCount() > 0, true);
    // The copy of the unlocked item is the entry's last child, so adding something after it in the
    // popup would make this pick the wrong object.
    engine::GameObject& copy = entry->GetChild(entry->childCount() - 1)->gameObject();
    EXPECT_FLOAT_EQ(copy.transform().localScale().x, 550.0f);
    for (auto* collider : copy.GetComponentsInChildren<engine::Collider2D>(true)) EXPECT_FALSE(collider->enabled());

    menu().ClosePopups();
    EXPECT_FALSE(menu().itemPopUpParentGO->activeSelf());
    EXPECT_TRUE(menu().startButtonGO->activeSelf());
}

TEST_F(BattleScene, TheRatioPopupShowsThePercentAndTheRemainingFill) {
    Load();
    NewItemData item;
    item.itemExplain = "Almost there";
    // A ratio of 0.25 is written as "% 25", while the image is filled with the rest, 1 - 0.25 =
    // 0.75.
    menu().NewItemsPopupFillRatio(item, 0.25f);
    EXPECT_EQ(menu().itemPopUp->textRatio->text, "% 25");
    EXPECT_FLOAT_EQ(menu().itemPopUp->fillRatio->fillAmount, 0.75f);
    EXPECT_FALSE(menu().startButtonGO->activeSelf());
    // Nothing closes this popup by hand; the Start button has to come back by itself within the
    // 2.1 s.
    Run(2.1f);
    EXPECT_TRUE(menu().startButtonGO->activeSelf());
}

TEST_F(BattleScene, WavesOfEnemiesWalkOntoTheWallUntilTheBossBreaksItAndTheLevelFailsAndReloads) {
    Load();
    menu().Start_Button();
    Frames(1);
    // Read after Start_Button, since the press is what fills the wall; the later damage sum is
    // measured from this value.
    const float full = base().playerHealthController->currentHealth;
    ASSERT_GT(full, 0.0f);

    // Wave 1: every enemy walks its lane to the wall and strikes it once, unless the hero's guns
    // kill it on the way.
    const int soulsBefore = Globals::soulCount;
    Battle();
    EXPECT_TRUE(base().healthBarGO->activeSelf());
    EXPECT_TRUE(registry().enemyCountPanelGO->activeSelf());
    // Taken as soon as the wave opens, as the size of wave one for the damage sum below.
    const int waveOne = registry().totalEnemyCount;
    ASSERT_GT(waveOne, 0);
    // Wait for a first registered enemy before calling `front()`, which is undefined on an empty
    // list.
    ASSERT_TRUE(RunUntil([&] { return !registry().enemyList.empty(); }, 5.0f));
    Enemy* first = registry().LiveEnemies().front();
    EXPECT_EQ(first->cameraPosTR.Get(), &EnemySpawners::Instance->cam->transform());
    EXPECT_GT(first->GetComponent<AIHealthController>()->maxHealth, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return Globals::chapterLevel == 1; }, 60.0f)) << "the wave ends on the last arrival";
    // A kill pays one soul, so the growth in souls is the number of enemies that never reached the
    // wall.
    const int killed = Globals::soulCount - soulsBefore;
    // Each arrival costs the wall one health. With 10 enemies and 3 kills, for example, the wall
    // must stand at full - 7.
    EXPECT_FLOAT_EQ(base().playerHealthController->currentHealth, full - float(waveOne - killed));
    EXPECT_FALSE(Globals::gameActive2);
    ASSERT_TRUE(RunUntil([&] { return hud().itemSelectPanelGO->activeSelf(); }, 5.0f)) << "the shop reopens";

    // Wave 2, then the last wave with its boss.
    PickUpgradeCard();
    Battle();
    ASSERT_TRUE(RunUntil([&] { return Globals::chapterLevel == 2; }, 90.0f));
    // The wave counter moves before the shop is back, so the test waits for the panel too before
    // it picks a card.
    ASSERT_TRUE(RunUntil([&] { return hud().itemSelectPanelGO->activeSelf(); }, 5.0f));
    PickUpgradeCard();
    Battle();
    ASSERT_TRUE(RunUntil([&] { return !registry().bossList.empty(); }, 60.0f)) << "the boss comes";
    ASSERT_TRUE(RunUntil([&] { return Globals::winFailActive; }, 90.0f)) << "the boss breaks the wall";
    EXPECT_FALSE(base().playerAlive);
    EXPECT_EQ(base().currentBehaviour, PlayerStates::dead);
    EXPECT_FLOAT_EQ(base().playerHealthController->currentHealth, 0.0f);
    EXPECT_EQ(engine::Settings::GetInt("level"), 0) << "a failed level is not advanced";
    // The fail panel may open some time after `winFailActive` is set, hence a wait instead of a
    // direct check.
    ASSERT_TRUE(RunUntil([&] { return hud().failPanelGO->activeSelf(); }, 3.0f));

    // Restart reloads the scene with a new base.
    const engine::Handle<PlayerController> before(PlayerController::Instance);
    hud().RestartLevelButton();
    ASSERT_TRUE(RunUntil([&] { return !before && PlayerController::Instance; }, 5.0f));
    Frames(2);
    EXPECT_TRUE(base().playerAlive);
    EXPECT_FALSE(Globals::winFailActive);
    EXPECT_EQ(Globals::chapterLevel, 0);
    // One load and one restart make two attempts, although Start was pressed once.
    EXPECT_EQ(engine::Settings::GetInt("attemptcount0"), 2);
}

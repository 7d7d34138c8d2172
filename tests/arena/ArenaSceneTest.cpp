/*
 * Plays the arena scene through its own buttons and checks the hand-over from menu to shop to
 * wave. The tests load the scene, let time run, act through Press or queued pointer input, and
 * read the result from the static Globals, PuzzleArea::Instance and the object tree. The two tests
 * that play without the tutorial store their settings before the load; the last one leaves them
 * out to get it.
 */
#include <gtest/gtest.h>

#include "arena/Ball.h"
#include "arena/ItemGun.h"
#include "arena/PuzzleArea.h"
#include "arena/SelectableItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"
#include "scenes/ArenaPanel.h"
#include "scenes/ArenaScene.h"
#include "tests/support/GameTestWorld.h"
#include "units/PlayerManager.h"

namespace {

class ArenaScene : public gametest::GameTestWorld {
protected:
    // Clicks the named button and tells whether the click took. A missing object, one hidden by
    // itself or through a parent, and one without a Button all give false, just like a refused
    // click, so a false result shows that the button cannot be used but not why.
    bool Press(const std::string& name) {
        engine::GameObject* object = world->Find(name);
        engine::Button* button = object && object->activeInHierarchy() ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->Click();
    }
};

}  // namespace

TEST_F(ArenaScene, TheArenaSceneHoldsItsWiringAndPlaysAShopAndAWave) {
    // A whole scene: any manager or field left unset would be logged as an error and fail here.
    engine::Settings::SetInt("firstitemcreate", 1);
    engine::Settings::SetInt("mergetutorial", 2);
    ASSERT_TRUE(world->LoadSceneNow(scenes::kArenaSceneName));
    Run(0.2f);
    PuzzleArea* arena = PuzzleArea::Instance;
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->itemGunList.size(), 3u) << "a block at every start point";

    Globals::moneyAmount = 1000;
    ASSERT_TRUE(Press("StartButton"));
    // Start opens the run gate alone; the second gate, which lets the battle move, opens with the
    // battle button, and that press also clears the offers and hides their panel.
    EXPECT_TRUE(Globals::gameActive);
    EXPECT_FALSE(Globals::gameActive2) << "the shop holds the arena";
    Run(1.8f);
    EXPECT_EQ(arena->currentSelectableItemList.size(), 3u);
    ASSERT_TRUE(Press("ArenaBattleButton"));
    EXPECT_TRUE(Globals::gameActive2);
    EXPECT_TRUE(arena->currentSelectableItemList.empty());
    EXPECT_FALSE(UIManager::Instance->itemSelectPanelGO->activeSelf());
    Run(20.0f);
    EXPECT_GT(Globals::killCounter, 0) << "the blocks' shots kill the wave's enemies";
    EXPECT_FLOAT_EQ(Globals::gameSpeedFactor, 1.0f);
}

TEST_F(ArenaScene, ABlockHeldThroughASceneReloadLeavesTheNextSceneAtFullSpeed) {
    engine::Settings::SetInt("firstitemcreate", 1);
    ASSERT_TRUE(world->LoadSceneNow(scenes::kArenaSceneName));
    Run(0.8f);
    ASSERT_TRUE(Press("StartButton"));
    const ItemGun* block = PuzzleArea::Instance->itemGunList.front().Get();
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(block->transform().position());
    // No pointer up is queued in this test, so the block is still held when the scene is replaced.
    engine::Input::QueuePointerDown({at.x, at.y});
    Frames(1);
    engine::Input::QueuePointerMove({at.x + 40.0f, at.y});
    Frames(2);
    // The slow-down has to be seen first, or a factor of 1 after the reload would prove nothing.
    ASSERT_FLOAT_EQ(Globals::gameSpeedFactor, 0.25f);
    ASSERT_TRUE(world->LoadSceneNow(scenes::kArenaSceneName));
    Frames(1);
    EXPECT_FLOAT_EQ(Globals::gameSpeedFactor, 1.0f);
}

TEST_F(ArenaScene, TheMenuLeavesTheArenaAndItsTutorialInViewAndTheShopButtonsComeWithTheRun) {
    ASSERT_TRUE(world->LoadSceneNow(scenes::kArenaSceneName));  // a first play: the block-move tutorial
    Run(1.5f);
    engine::GameObject* hint = world->Find("MoveTutorialText");
    ASSERT_TRUE(hint && hint->activeInHierarchy());
    // Screen y of the arena's top edge: the menu must stand wholly above it.
    const float arenaTop = engine::Camera::main()
                               ->WorldToScreenPoint({0.0f, scenes::kArenaCentreY + scenes::kArenaHalfHeight, 0.0f})
                               .y;
    engine::GameObject* menu = world->Find("MainMenu");
    ASSERT_TRUE(menu);
    for (const char* name : {"StartButton", "StartTap", "Title", "Subtitle"}) {
        engine::Transform* found = menu->transform().Find(name);
        engine::GameObject* object = found ? &found->gameObject() : nullptr;
        // The cast gives null for a plain Transform, so the assertion below catches both a missing
        // child and one without a screen rectangle before rect is used.
        const auto* rect = object ? dynamic_cast<const engine::RectTransform*>(&object->transform()) : nullptr;
        ASSERT_TRUE(rect && object->activeInHierarchy()) << name;
        // Screen y grows upwards, so y is the lower edge of the rectangle.
        EXPECT_GT(rect->screenRect().y, arenaTop) << name << " covers the arena";
    }
    EXPECT_FALSE(Press("ShopButton")) << "no shop before the run";
    EXPECT_FALSE(Press("ArenaBattleButton"));

    ASSERT_TRUE(Press("StartButton"));
    Run(1.8f);
    EXPECT_EQ(PuzzleArea::Instance->currentSelectableItemList.size(), 3u);
    ASSERT_TRUE(Press("ArenaBattleButton"));
    EXPECT_FALSE(Press("ShopButton")) << "the shop waits for the wave's end";
}

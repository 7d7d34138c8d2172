// The unlock popups of the main scene as a returning player sees them: every item unlocked at
// the level shows its display copy inside its entry's icon square and its explanation inside the
// entry, with the texts measured by the game's own font.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/Items.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/ScreenObjects.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/MenuManager.h"
#include "tests/support/GameTestWorld.h"

namespace {

class UnlockPopups : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        // A renderer measures texts with the game's font (off-screen: no display needed).
        std::string error;
        renderer = engine::Renderer::Create(engine::RendererDef{}, &error);
        ASSERT_TRUE(renderer) << error;
    }
    void TearDown() override {
        GameTestWorld::TearDown();
        renderer.reset();
    }
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(UnlockPopups, EachUnlockedItemSitsInItsIconSquareAndItsExplanationFitsItsEntry) {
    // The fourth level on a save that has seen none of the first three levels' unlocks: three
    // popups, which shrink once the third shows.
    for (const auto& [key, value] : {std::pair<const char*, int>{"tutorialsequence", 1}, {"itemdroptutorial", 7},
                                     {"firststarttutorial", 2}, {"level", 3}})
        engine::Settings::SetInt(key, value);
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));
    Run(3.5f);
    ASSERT_NE(MenuManager::Instance, nullptr);
    const auto& entries = MenuManager::Instance->itemPopUpList;
    ASSERT_EQ(entries.size(), 3u);
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        ItemPopUp* entry = entries[i].Get();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->gameObject().activeInHierarchy());
        const Items* copy = entry->gameObject().GetComponentInChildren<Items>(true);
        ASSERT_NE(copy, nullptr) << "the display copy of the unlocked item";
        ASSERT_TRUE(entry->itemIcon);
        // Where the screen shows them, as the state dump reports it (the layout brought up to date).
        const auto icon = engine::ScreenObjects::ReferencePoint(*world, entry->itemIcon->gameObject());
        const auto at = engine::ScreenObjects::ReferencePoint(*world, copy->gameObject());
        ASSERT_TRUE(icon && at);
        EXPECT_NEAR(at->x, icon->x, 1.0f);
        EXPECT_NEAR(at->y, icon->y, 1.0f);

        ASSERT_TRUE(entry->explainText);
        const engine::Text& text = *entry->explainText;
        ASSERT_FALSE(text.text.empty());
        const auto* box = dynamic_cast<const engine::RectTransform*>(&text.transform());
        ASSERT_NE(box, nullptr);
        const glm::vec2 size = text.preferredSize();
        EXPECT_LE(size.x, box->rect().width) << text.text;
        EXPECT_LE(size.y, box->rect().height) << text.text;
    }
}

}  // namespace

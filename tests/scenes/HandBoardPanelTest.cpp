// The hand board scene's cells under the player's pointer: after an item is moved from one hand
// to another and then flung back, every hand cell shows its resting colour again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "handboard/Slot.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/PointerDrag.h"

namespace {

class HandBoardScene : public gametest::GameTestWorld {
protected:
    /// The player's drag of whatever stands on cell `from` onto cell `to`; then it settles.
    void Drag(const std::string& from, const std::string& to) {
        gametest::DragPointer(*engine::Camera::main(), world->Find(from)->transform().position(),
                              world->Find(to)->transform().position(), 20, [this](int n) { Frames(n); });
        Run(1.5f);
    }
};

TEST_F(HandBoardScene, AfterAnItemMovesBetweenHandsEveryHandCellShowsItsRestingColour) {
    ASSERT_TRUE(world->LoadSceneNow("HandBoard"));
    Run(1.0f);
    Drag("HandCell3", "HandCell0");
    Drag("HandCell0", "HandCell3");
    int cells = 0;
    for (const char* name : {"HandCell0", "HandCell1", "HandCell2", "HandCell3"}) {
        SCOPED_TRACE(name);
        const Slot* cell = world->Find(name)->GetComponent<Slot>();
        ASSERT_TRUE(cell && cell->spriteBG);
        EXPECT_EQ(cell->spriteBG->color, cell->normalColor);
        ++cells;
    }
    EXPECT_EQ(cells, 4);
}

}  // namespace

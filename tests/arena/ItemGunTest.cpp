/*
 * Plays a gun block through a small arena: balls run into it, the pointer drags it, and it is
 * dropped on a twin, on a block of a higher level and on the border. The fixture's helpers queue
 * the pointer input and step the time, and the tests then read the recorded shots, the block's own
 * fields and its position. Holding a block also changes the shared Globals::gameSpeedFactor, so
 * several drag tests check that it is back at 1 afterwards.
 */
#include <gtest/gtest.h>

#include "tests/arena/ArenaTestWorld.h"

using arenatest::ArenaTestWorld;
using arenatest::kShot;

TEST_F(ArenaTestWorld, ABallHittingAPlacedBlockFiresTheGunOfItsLevelFromTheBall) {
    ItemGun* block = PlaceBlock({1.5f, 0.0f, 0.0f}, 1);
    Ball* ball = PlaceBall({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
    Run(0.8f);  // meets the block's left face after about 0.4 s
    ASSERT_EQ(GunOf(block, 1)->shots.size(), 1u);
    EXPECT_TRUE(GunOf(block, 0)->shots.empty());
    const auto& shot = GunOf(block, 1)->shots.front();
    EXPECT_EQ(shot.projectile, kShot) << "the ball's projectile template";
    EXPECT_EQ(shot.cooldown, 0.0f);
    EXPECT_NEAR(shot.from.x, 0.9f, 0.12f) << "the ball's position at the hit";
    EXPECT_NEAR(shot.from.y, 0.0f, 0.05f);
    EXPECT_LT(ball->direction.x, 0.0f) << "and the ball bounced off";
}

TEST_F(ArenaTestWorld, ABlockFiresNothingWhileItsAttackIsOffOrItIsStillAnOffer) {
    ItemGun* silenced = PlaceBlock({1.5f, 1.0f, 0.0f});
    silenced->attackActive = false;
    auto* offer = world->Instantiate(arenatest::kBlock, glm::vec3(1.5f, -1.0f, 0.0f))->GetComponent<ItemGun>();
    // Each ball shares its block's y, so one runs at the silenced block and one at the offer. The
    // 0.8 s is the time in which the block of the test above does fire, so an empty list means the
    // shot was withheld, not that the ball came late.
    PlaceBall({-1.0f, 1.0f, 0.0f}, {1.0f, 0.0f});
    PlaceBall({-1.0f, -1.0f, 0.0f}, {1.0f, 0.0f});
    Run(0.8f);
    EXPECT_TRUE(GunOf(silenced, 0)->shots.empty());
    EXPECT_TRUE(GunOf(offer, 0)->shots.empty());
}

TEST_F(ArenaTestWorld, HoldingABlockSlowsTheArenaToAQuarterUntilItIsDropped) {
    ItemGun* block = PlaceBlock({-1.0f, 1.0f, 0.0f});
    Frames(1);
    Hold(At(block), {-1.0f, -1.0f, 0.0f});
    EXPECT_TRUE(block->isDragging);
    EXPECT_FLOAT_EQ(Globals::gameSpeedFactor, 0.25f);
    EXPECT_TRUE(block->polygonCollider2D->isTrigger());
    EXPECT_NEAR(At(block).y, -1.0f, 0.05f);
    engine::Input::QueuePointerUp(Screen({-1.0f, -1.0f, 0.0f}));
    Frames(2);
    EXPECT_FLOAT_EQ(Globals::gameSpeedFactor, 1.0f);
    EXPECT_FALSE(block->polygonCollider2D->isTrigger());
    EXPECT_FALSE(ItemGun::selectedObject);
}

TEST_F(ArenaTestWorld, ABlockDestroyedWhileHeldPutsTheGameSpeedBack) {
    // A held block can go without a release (a scene reload): the slow-down must not outlive it.
    ItemGun* block = PlaceBlock({-1.0f, 1.0f, 0.0f});
    Frames(1);
    Hold(At(block), {0.0f, 1.0f, 0.0f});
    ASSERT_FLOAT_EQ(Globals::gameSpeedFactor, 0.25f);
    // No pointer-up is queued, so the speed has to be put back by the block's own removal.
    world->Destroy(&block->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(Globals::gameSpeedFactor, 1.0f);
}

TEST_F(ArenaTestWorld, ABlockDroppedOnItsTwinMergesAndOneOnAHigherLevelGoesBack) {
    ItemGun* moving = PlaceBlock({-1.0f, 1.5f, 0.0f});
    ItemGun* twin = PlaceBlock({1.0f, 1.5f, 0.0f});
    ItemGun* higher = PlaceBlock({1.0f, -1.5f, 0.0f}, 1);
    // The merge destroys the dragged block and would leave the raw pointer dangling; the handle
    // turns false instead, so it alone is read at the end.
    const engine::Handle<ItemGun> movingHandle(moving);
    Frames(1);

    Drag(At(moving), At(higher));
    EXPECT_NEAR(At(moving).x, -1.0f, 1e-3f) << "level 0 + level 1 + 1 is not below 2: back to the start";
    EXPECT_NEAR(At(moving).y, 1.5f, 1e-3f);
    EXPECT_EQ(higher->itemMergeLevel, 1);
    EXPECT_FLOAT_EQ(Globals::gameSpeedFactor, 1.0f);

    Run(1.0f);  // the selection lapses
    // Twins pass the same sum rule: 0 + 0 + 1 = 1 is below 2. Hold and release are done separately
    // here so that the twin can be looked at just after the glide, one frame before the dragged
    // block is checked to be gone.
    Hold(At(moving), At(twin));
    engine::Input::QueuePointerUp(Screen(At(twin)));
    Frames(1);
    Run(0.15f);  // the glide takes 1/8 s
    EXPECT_EQ(twin->itemMergeLevel, 1);
    EXPECT_TRUE(twin->itemSpriteList[1]->activeSelf());
    EXPECT_FALSE(twin->itemSpriteList[0]->activeSelf());
    Frames(1);
    EXPECT_FALSE(movingHandle) << "the dragged block is gone into its twin";
}

TEST_F(ArenaTestWorld, ABlockDroppedOverlappingTheBorderGoesBack) {
    ItemGun* block = PlaceBlock({0.0f, 0.0f, 0.0f});
    Frames(1);
    // The drop point is the border's own x, so the block's centre lies on it.
    Drag(At(block), {arenatest::kHalfWidth, 0.0f, 0.0f});
    EXPECT_NEAR(At(block).x, 0.0f, 1e-3f);
    EXPECT_FALSE(block->obstacleActive) << "cleared when it is back";
}

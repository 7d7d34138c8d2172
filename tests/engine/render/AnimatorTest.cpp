/*
 * Drives an Animator through its parameters and a hand-stepped World, then reads back the pose it
 * produces. Triggers are one-shot: a set trigger waits until a frame runs with the animator
 * enabled, then is consumed, listed as fired and starts the pose of the same name. Bools and
 * floats last, and shape a continuing motion instead. Poses change only as frames run, so the
 * checks follow calls to World::Frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
using Names = std::vector<std::string>;
}  // namespace

TEST(AnimatorParameters, ATriggerIsConsumedWhenItsPoseStarts) {
    World world;
    auto* animator = world.CreateObject("Soldier")->AddComponent<Animator>();
    animator->SetTrigger("attack");
    EXPECT_TRUE(animator->GetTrigger("attack"));
    // Cleared before a frame has run, so the trigger must never fire.
    animator->ResetTrigger("attack");
    EXPECT_FALSE(animator->GetTrigger("attack"));
    world.Frame(kFrame);
    EXPECT_TRUE(animator->firedTriggers().empty());

    animator->SetTrigger("die");
    animator->SetTrigger("die");  // setting twice before it plays fires once
    world.Frame(kFrame);
    EXPECT_FALSE(animator->GetTrigger("die"));
    EXPECT_EQ(animator->firedTriggers(), Names({"die"}));
    EXPECT_EQ(animator->currentPose(), "die");
    // The pose shows (a red flash here), then ends after its duration.
    for (int i = 0; i < 6; ++i) world.Frame(kFrame);
    EXPECT_LT(animator->GetPoseTint().g, 1.0f);
    // With the frames above, 27 frames or 0.45 s have passed since the trigger was set, which
    // outlasts the pose.
    for (int i = 0; i < 20; ++i) world.Frame(kFrame);
    EXPECT_EQ(animator->currentPose(), "");
    EXPECT_EQ(animator->GetPoseTint(), glm::vec4(1.0f));
}

TEST(AnimatorParameters, ADisabledAnimatorKeepsItsTriggerAndShowsNoPose) {
    World world;
    auto* animator = world.CreateObject("Popup")->AddComponent<Animator>();
    animator->SetEnabled(false);
    animator->SetTrigger("close");
    // Shaking is switched on as well, so the identity matrix below shows that lasting motions stop
    // too, not just triggered poses.
    animator->SetBool("shake", true);
    world.Frame(kFrame);
    EXPECT_TRUE(animator->GetTrigger("close"));
    EXPECT_EQ(animator->GetPoseMatrix(), glm::mat4(1.0f));
    animator->SetEnabled(true);
    world.Frame(kFrame);
    // The waiting trigger fires on the first frame after enabling, without being set again.
    EXPECT_EQ(animator->firedTriggers(), Names({"close"}));
}

TEST(AnimatorParameters, BoolsAndFloatsDriveTheMotion) {
    World world;
    auto* animator = world.CreateObject("Enemy")->AddComponent<Animator>();
    // Parameters that were never set read as false and zero.
    EXPECT_FALSE(animator->GetBool("walk"));
    EXPECT_EQ(animator->GetFloat("walkspeed"), 0.0f);
    animator->SetInteger("stage", 3);
    EXPECT_EQ(animator->GetInteger("stage"), 3);

    // Walking bobs the figure; with walkspeed 0 it stands still.
    animator->SetBool("walk", true);
    animator->SetFloat("walkspeed", 1.0f);
    // The bob rises and falls, so one frame could catch it near zero; the peak over half a second
    // is compared instead.
    float highest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        world.Frame(kFrame);
        highest = std::max(highest, animator->GetPoseOffset().y);
    }
    EXPECT_GT(highest, 0.03f);
    animator->SetFloat("walkspeed", 0.0f);
    world.Frame(kFrame);
    // The offset is exactly zero after one frame, so the figure does not freeze partway through a
    // bob.
    EXPECT_EQ(animator->GetPoseOffset().y, 0.0f);

    // Shaking turns it back and forth.
    animator->SetBool("walk", false);
    animator->SetBool("shake", true);
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        world.Frame(kFrame);
        // The angle swings to both sides, so its size is tracked without the sign.
        widest = std::max(widest, std::fabs(animator->GetPoseAngle()));
    }
    EXPECT_GT(widest, 3.0f);
}

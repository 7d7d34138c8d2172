/*
 * Steps a walker with an AIMoving component frame by frame and checks where it stands and how many
 * arrivals it reported. GoTargetStart and DirektGoTarget begin a movement, and the position
 * changes in the frames run afterwards. A follow ends by calling the callback given to
 * BehaviourInit, a glide ends without it, so the arrival count tells the two apart.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/AIMoving.h"

using unitstest::UnitsTestWorld;

namespace {

class Mover : public UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        engine::GameObject* object = world->CreateObject("Walker");
        mover = object->AddComponent<AIMoving>();
        mover->walkSpeed = 3.0f;
        mover->BehaviourInit([this] { ++arrivals; });
        target = world->CreateObject("Target");
        Frames(1);
    }
    glm::vec3 Position() const { return mover->transform().position(); }
    AIMoving* mover = nullptr;
    engine::GameObject* target = nullptr;
    int arrivals = 0;
};

}  // namespace

TEST_F(Mover, FollowingStepsAtTheWalkSpeedInXAndYAndCallsTheArrivalOnce) {
    mover->transform().SetPosition({0.0f, 0.0f, 2.0f});
    target->transform().SetPosition({3.0f, 4.0f, 0.0f});
    Globals::defaultMoveSpeedFactor = 0.5f;
    mover->GoTargetStart(&target->transform());
    EXPECT_EQ(Position(), glm::vec3(0.0f, 0.0f, 2.0f)) << "it starts moving the next frame";
    Frames(1);
    // The speed is 0.5 * 3 = 1.5 units a second, so at 60 frames a second a step is 0.025. The
    // length leaves z out because z goes from 2 to the target's 0 in this same step.
    EXPECT_NEAR(glm::length(glm::vec2(Position())), 0.5f * 3.0f * unitstest::kFrame, 1e-5f);
    EXPECT_FLOAT_EQ(Position().z, 0.0f);
    Run(4.0f);
    EXPECT_EQ(arrivals, 1);
    // The target is 5 away and the walker halts about 1 short of it. Those 4 units take some 2.7
    // s, so the rest of the 4 s run would expose a second arrival.
    EXPECT_NEAR(glm::length(glm::vec2(Position()) - glm::vec2(3.0f, 4.0f)), 1.0f, 0.03f);
    EXPECT_FALSE(mover->followingTr);
}

TEST_F(Mover, ATargetAtExactlyTheArrivalDistanceIsReachedWithoutAStep) {
    // 0.75 is exact in binary, so distance and limit are equal without rounding and the comparison
    // has to include equality.
    mover->arrivedDistance_Offset = 0.75f;
    target->transform().SetPosition({0.75f, 0.0f, 0.0f});
    mover->GoTargetStart(&target->transform());
    Frames(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

TEST_F(Mover, ADeadEnemyOrAVanishedTargetCountsAsReachedOnTheNextFrame) {
    MakeRegistry();
    Enemy* enemy = MakeEnemy({8.0f, 0.0f, 0.0f});
    enemy->byBoss = true;
    Frames(1);
    mover->GoTargetStart(&enemy->transform());
    Frames(1);
    EXPECT_EQ(arrivals, 0);
    // The enemy is still far off, so this arrival comes from its death and not from the distance.
    enemy->GetComponent<AIHealthController>()->GetDamage(1e6f, nullptr, 0, 0);
    Frames(1);
    EXPECT_EQ(arrivals, 1);

    mover->GoTargetStart(&target->transform());
    target->transform().SetPosition({9.0f, 0.0f, 0.0f});
    world->Destroy(target);
    Frames(1);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Mover, AWalkStartedByTheArrivalIsKeptAndStopAllActionsSilencesIt) {
    engine::GameObject* next = world->CreateObject("Next");
    next->transform().SetPosition({5.0f, 0.0f, 0.0f});
    target->transform().SetPosition({0.5f, 0.0f, 0.0f});
    // The handler sets a new target from inside the arrival call, so the finished walk must not be
    // cleared after the call, or the new one would be lost.
    mover->BehaviourInit([this, next] {
        ++arrivals;
        mover->GoTargetStart(&next->transform());
    });
    mover->GoTargetStart(&target->transform());
    Frames(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(mover->followingTr);
    EXPECT_EQ(Position(), glm::vec3(0.0f)) << "the new walk moves from the next frame on";
    Frames(1);
    EXPECT_GT(Position().x, 0.0f);
    mover->StopAllActions();
    Run(3.0f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Mover, TheGlideBlendsInXAndZAndClearsItselfWithoutAnArrival) {
    auto* animator = mover->gameObject().AddComponent<engine::Animator>();
    mover->animator = animator;
    mover->transform().SetPosition({0.0f, 1.0f, 0.0f});
    target->transform().SetPosition({2.0f, 7.0f, 2.0f});
    mover->DirektGoTarget(&target->transform());
    Frames(1);
    EXPECT_TRUE(animator->GetBool("walk"));
    // Height stays out of the glide: the target's y is 7, yet the walker keeps its 1.
    EXPECT_FLOAT_EQ(Position().y, 1.0f);
    Run(3.0f);
    EXPECT_FALSE(animator->GetBool("walk"));
    EXPECT_FALSE(mover->followingCasePos);
    EXPECT_EQ(arrivals, 0);
    EXPECT_LE(glm::length(glm::vec2(Position().x - 2.0f, Position().z - 2.0f)), 0.35f);
}

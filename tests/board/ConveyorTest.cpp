/*
 * Tests a conveyor that builds up, then carries landed soldiers to its end and on to the fight
 * position, from where they take the field. On the way a soldier moves from the registry's
 * soldierFurnList to its soldierList, and the tests check that this happens once. The fixture
 * wires the belt by hand from anchors and child objects, and the tests step time until each stage
 * of the ride is reached.
 */
#include <gtest/gtest.h>

#include "board/Conveyor.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "tests/units/SoldierTestWorld.h"

using unitstest::SoldierTestWorld;

namespace {

// A belt 4 units wide at the origin whose end lies to the left; soldiers leave it for a fight
// position up and left, then walk to the base's one first anchor.
class ConveyorBelt : public SoldierTestWorld {
protected:
    void SetUp() override {
        SoldierTestWorld::SetUp();
        engine::GameObject* object = world->CreateObject("Conveyor");
        // Spans x from -2 to 2 with its top at y 0.15, so a soldier dropped at x 1 lands on it and
        // rides left to the end at x -2.
        object->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 0.3f});
        conveyor = object->AddComponent<Conveyor>();
        conveyor->conveyorLastTR = Anchor("BeltEnd", {-2.0f, 0.3f, 0.0f});
        conveyor->fightPosTR = Anchor("FightPos", {-3.0f, 2.0f, 0.0f});
        conveyor->conveyorParentGO = object;
        model = world->CreateObject("Model", &object->transform());
        fill = world->CreateObject("Fill", &object->transform())->AddComponent<engine::Image>();
        conveyor->conveyorModel = model;
        conveyor->conveyorFill = fill;
        conveyor->conveyorAnim = object->AddComponent<engine::Animator>();
        firstAnchor = Anchor("FirstAnchor", {-3.0f, 4.0f, 0.0f});
        // A single entry leaves no choice of anchor, so the tests know where a soldier walks.
        base->soldierFirstTargetListTR = {firstAnchor};
        lastTarget->SetPosition(firstAnchor->position());
    }
    Conveyor* conveyor = nullptr;
    engine::GameObject* model = nullptr;
    engine::Image* fill = nullptr;
    engine::Transform* firstAnchor = nullptr;
};

// Measured in the plane; a difference in z does not count.
float Distance(const engine::Transform* a, const engine::Transform* b) {
    return glm::length(glm::vec2(a->position() - b->position()));
}

}  // namespace

TEST_F(ConveyorBelt, EachEnableFillsTheBuildUpForOneSecondThenShowsTheBelt) {
    // The second round shows that the fill and the hidden model start afresh after the belt was
    // switched off.
    for (int round = 0; round < 2; ++round) {
        conveyor->ConveyorAnim(false);
        conveyor->ConveyorAnim(true);
        EXPECT_TRUE(conveyor->conveyorAnim->GetBool("active"));
        EXPECT_FALSE(model->activeSelf());
        // One frame short of the second: the fill is at 59 / 60 and the model still hidden. Two
        // more frames carry it past the end.
        Frames(59);
        EXPECT_FALSE(model->activeSelf()) << "round " << round;
        EXPECT_NEAR(fill->fillAmount, 59.0f / 60.0f, 1e-4f);
        Frames(2);
        EXPECT_TRUE(model->activeSelf());
        EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f) << "the build-up picture empties once the belt stands";
        conveyor->ConveyorAnim(false);
        EXPECT_FALSE(conveyor->gameObject().activeSelf()) << "hidden between battles";
        EXPECT_FALSE(conveyor->conveyorAnim->GetBool("active"));
    }
}

TEST_F(ConveyorBelt, ALandingSoldierIsHandedOverOnceRidesToTheEndSlidesToTheFightPositionAndTakesTheField) {
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {1.0f, 1.5f, 0.0f}, 0, false);
    // Listed by hand as a soldier still on its way, so the test can see the belt take it off this
    // list.
    registry->soldierFurnList.emplace_back(soldier);
    // The flag is true until the belt takes the soldier and marks the handover.
    ASSERT_TRUE(RunUntil([&] { return !soldier->conveyorHitActive; }, 2.0f)) << "it lands on the belt";
    // As a trigger it gets no collision response, so contacts do not block the ride.
    EXPECT_TRUE(soldier->_collider->isTrigger());
    ASSERT_TRUE(RunUntil([&] { return Distance(&soldier->transform(), conveyor->conveyorLastTR) <= 0.03f; }, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return Distance(&soldier->transform(), conveyor->fightPosTR) < 1e-4f; }, 1.1f));
    // The soldier joins the field list after the slide to the fight position, not on landing.
    ASSERT_TRUE(RunUntil([&] { return !registry->soldierList.empty(); }, 0.1f));
    EXPECT_TRUE(registry->soldierFurnList.empty());
    EXPECT_FLOAT_EQ(soldier->_rigidbody->gravityScale(), 0.0f) << "no gravity on the field";
    ASSERT_TRUE(RunUntil([&] { return soldier->actionActive; }, 3.0f));
    EXPECT_LE(Distance(&soldier->transform(), firstAnchor), 0.25f);
    EXPECT_EQ(registry->soldierList.size(), 1u);
}

TEST_F(ConveyorBelt, ASoldierAlreadySentToTheFieldIsNotTakenOntoTheBelt) {
    // A pit piece's soldier takes the field at once; should it come down on the belt it keeps its
    // own walk instead of riding (and being sent to the field a second time).
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {1.0f, 1.0f, 0.0f}, 0, false);
    // Straight below the start at (1, 1), so the way there leads down through the belt.
    engine::Transform* own = Anchor("Own", {1.0f, -3.0f, 0.0f});
    // Sends the soldier to the field before it meets the belt; the final count of 1 shows it was
    // not entered again.
    soldier->GoStart(own, false);
    Run(3.0f);
    EXPECT_FALSE(soldier->_collider->isTrigger()) << "no ride";
    EXPECT_GT(Distance(&soldier->transform(), conveyor->fightPosTR), 1.0f);
    EXPECT_EQ(registry->soldierList.size(), 1u);
}

TEST_F(ConveyorBelt, WithNoFirstAnchorsARiderStillTakesTheField) {
    base->soldierFirstTargetListTR.clear();
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {1.0f, 1.5f, 0.0f}, 0, false);
    // Six seconds leave time for the fall, the ride and the slide; with no anchor to walk to, the
    // soldier must still become active.
    ASSERT_TRUE(RunUntil([&] { return soldier->actionActive; }, 6.0f));
    EXPECT_EQ(registry->soldierList.size(), 1u);
}

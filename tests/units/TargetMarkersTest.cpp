/*
 * Checks three independent helpers of the battle units: a target that can hide for a while, the
 * manager that lists targets and searches them by cone and distance, and the ragdoll that hands a
 * figure from its animator to physics. Target tests create objects with MakeTarget and register
 * them through AddTarget, where the order of adding decides who is active and who waits.
 * Destruction takes effect when a frame is stepped, so tests run Frames(1) before they check how
 * destroyed objects are skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/Ragdoll.h"
#include "units/Target.h"
#include "units/TargetDetectManager.h"

using unitstest::UnitsTestWorld;

namespace {

class TargetMarkers : public UnitsTestWorld {
protected:
    // The target is not yet known to a manager; a test that needs searches passes it to AddTarget
    // itself.
    Target* MakeTarget(const std::string& name, glm::vec3 at) {
        engine::GameObject* object = world->CreateObject(name);
        object->transform().SetPosition(at);
        return object->AddComponent<Target>();
    }
};

// A figure: its own body and capsule, an animator, and two limbs with a body and a sphere each.
struct Figure {
    Ragdoll* ragdoll = nullptr;
    engine::Rigidbody* own = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Animator* animator = nullptr;
    // Both lists share their index: entry i is the body and the collider of the same limb. Once a
    // limb is destroyed, its entries must not be used any more.
    std::vector<engine::Rigidbody*> limbs;
    std::vector<engine::SphereCollider*> limbColliders;
};

// The ragdoll is added last, when the figure's own parts and both limbs are already in place under
// the root.
Figure BuildFigure(engine::World& world) {
    Figure figure;
    engine::GameObject* root = world.CreateObject("Figure");
    figure.own = root->AddComponent<engine::Rigidbody>();
    figure.capsule = root->AddComponent<engine::CapsuleCollider>();
    figure.animator = root->AddComponent<engine::Animator>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* limb = world.CreateObject("Limb" + std::to_string(i), &root->transform());
        // Puts the limbs at x = -0.15 and x = 0.15, both at height 0.5.
        limb->transform().SetLocalPosition({0.3f * float(i) - 0.15f, 0.5f, 0.0f});
        figure.limbs.push_back(limb->AddComponent<engine::Rigidbody>());
        figure.limbColliders.push_back(limb->AddComponent<engine::SphereCollider>());
    }
    figure.ragdoll = root->AddComponent<Ragdoll>();
    return figure;
}

}  // namespace

TEST_F(TargetMarkers, TargetableDeactiveHidesALiveTargetForFiveSecondsAndIgnoresAnInactiveOne) {
    Target* target = MakeTarget("T", glm::vec3(0.0f));
    target->TargetableDeactive();
    EXPECT_FALSE(target->isTargetable);
    // The two steps bracket the five seconds: still hidden at 4.9 s, back at 5.1 s.
    Run(4.9f);
    EXPECT_FALSE(target->isTargetable);
    Run(0.2f);
    EXPECT_TRUE(target->isTargetable);

    target->gameObject().SetActive(false);
    target->TargetableDeactive();
    EXPECT_TRUE(target->isTargetable);
    // The flag is cleared while the object is inactive, so the change to active is what sets it
    // again.
    target->targetAlive = false;
    target->gameObject().SetActive(true);
    EXPECT_TRUE(target->targetAlive) << "enabling makes it live again";
}

TEST_F(TargetMarkers, FiveNonPlayerTargetsAreActiveAtOnceAndTheRestWaitHidden) {
    auto* manager = world->CreateObject("Detect")->AddComponent<TargetDetectManager>();
    manager->carCountText = world->CreateObject("Count")->AddComponent<engine::Text>();
    std::vector<Target*> made;
    // The first five added fill the active list; the sixth goes to allTargets_ai and its object is
    // switched off.
    for (int i = 0; i < 6; ++i) made.push_back(MakeTarget("Car" + std::to_string(i), {float(i), 0.0f, 0.0f}));
    for (Target* target : made) manager->AddTarget(target);
    EXPECT_EQ(manager->targets.size(), 5u);
    ASSERT_EQ(manager->allTargets_ai.size(), 1u);
    EXPECT_FALSE(made[5]->gameObject().activeSelf());
    EXPECT_EQ(manager->carCountText->text, "5");

    // Removed by no weapon: nothing is promoted.
    manager->RemoveTarget(made[0], nullptr, -1);
    EXPECT_EQ(manager->targets.size(), 4u);
    EXPECT_EQ(manager->allTargets_ai.size(), 1u);
    EXPECT_EQ(manager->carCountText->text, "4");

    // By a weapon: the waiting one is shown, moved up by 20 and made active.
    manager->RemoveTarget(made[1], nullptr, 0);
    EXPECT_EQ(manager->targets.size(), 4u);
    EXPECT_TRUE(manager->allTargets_ai.empty());
    EXPECT_TRUE(made[5]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(made[5]->transform().position().y, 20.0f);

    // Targets whose objects are gone are skipped, not followed.
    world->Destroy(&made[2]->gameObject());
    world->Destroy(&made[5]->gameObject());
    Frames(1);
    // Of the listed cars 2, 4 and 5, two are destroyed, so one live target is counted and 1 - 1 =
    // 0. The search from car 4 then finds nobody, since it does not return the searcher itself.
    manager->RemoveTarget(made[3], nullptr, 0);
    EXPECT_EQ(manager->aiCount, 0) << "one live target left, counted minus the player";
    EXPECT_EQ(manager->FindAttackableTargetRocket(&made[4]->transform()), nullptr);
}

TEST_F(TargetMarkers, SearchesPickTheNearestTargetInsideTheConeAndTheDistance) {
    auto* manager = world->CreateObject("Detect")->AddComponent<TargetDetectManager>();
    Target* self = MakeTarget("Self", glm::vec3(0.0f));  // faces +z
    Target* ahead = MakeTarget("Ahead", {0.0f, 0.0f, 5.0f});
    Target* nearAside = MakeTarget("Aside", {3.0f, 0.0f, 1.0f});  // about 72 degrees off
    Target* behind = MakeTarget("Behind", {0.0f, 0.0f, -1.0f});
    // Four targets stay within the limit of five, so all of them are active and can be found.
    for (Target* t : {self, ahead, nearAside, behind}) manager->AddTarget(t);
    // Aside is about 3.16 away and Ahead 5, so the wide cone gives Aside. Behind is nearer still,
    // at 1, but lies 180 degrees off.
    EXPECT_EQ(manager->FindAttackableTargetRocket(&self->transform()), &nearAside->transform()) << "90 degree cone";
    EXPECT_EQ(manager->FindAttackableTargetMachinegun(&self->transform()), &ahead->transform()) << "5 degree cone";
    // Ahead is at exactly 5, so a limit of 5 already excludes it.
    manager->maxAttackableDistanceMachinegun = 5.0f;
    EXPECT_EQ(manager->FindAttackableTargetMachinegun(&self->transform()), nullptr) << "the distance is strict";
    EXPECT_FALSE(manager->IsInFollowableAngle(&self->transform(), &behind->transform()));
    EXPECT_TRUE(manager->IsInFollowableAngle(&self->transform(), &self->transform())) << "zero direction, limit > 0";
    // From Ahead, both Self and Aside are 5 away (3-4-5 triangle), so distance alone does not set
    // the player apart. The player also lies straight behind Ahead, so no forward cone applies
    // here.
    manager->playerTr = &self->transform();
    EXPECT_EQ(manager->FindFollowTargetForAIs(&ahead->transform()), &self->transform());
}

TEST_F(TargetMarkers, ARagdollSwitchesBetweenAnimatedAndPhysicalAndSinksAfterAThrow) {
    Figure figure = BuildFigure(*world);
    Frames(1);  // its start makes it animated
    for (auto* limb : figure.limbs) {
        EXPECT_TRUE(limb->isKinematic);
        EXPECT_FALSE(limb->detectCollisions);
    }
    for (auto* collider : figure.limbColliders) EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(figure.animator->enabled());
    EXPECT_TRUE(figure.capsule->enabled());

    // A part destroyed meanwhile is skipped.
    world->Destroy(&figure.limbs[1]->gameObject());
    Frames(1);
    // Every switch flips against the animated state: the limb moves freely and collides, while the
    // animator and the root capsule go off so that they do not work against the physics.
    figure.ragdoll->RagdollActivateWithForce(true, {0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(figure.limbs[0]->isKinematic);
    EXPECT_TRUE(figure.limbs[0]->detectCollisions);
    EXPECT_TRUE(figure.limbColliders[0]->enabled());
    EXPECT_FALSE(figure.animator->enabled());
    EXPECT_FALSE(figure.capsule->enabled());
    EXPECT_TRUE(figure.own->isKinematic) << "the own body is made kinematic";
    // The colliders turn into triggers between 0.7 and 0.9 s after the throw. A trigger does not
    // hold a body up, so the limb falls through the ground, slowed by the raised drag.
    Run(0.7f);
    EXPECT_FALSE(figure.limbColliders[0]->isTrigger);
    Run(0.2f);
    EXPECT_TRUE(figure.limbColliders[0]->isTrigger) << "it sinks through the ground";
    EXPECT_FLOAT_EQ(figure.limbs[0]->drag, Ragdoll::kSinkDrag);
}

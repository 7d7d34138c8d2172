/*
 * Runs a claw machine through its cycle of start delay, dive, close, rise and cooldown, and checks
 * what becomes of the pit pieces it carries. A cycle test sets the machine off with RunStart, then
 * steps the world until a state flag, the head's height or the dive count shows the wanted phase,
 * and then reads positions and lists. Other tests skip the dive and call the collecting, the rise
 * step or the magnet formula directly. Carried pieces are tracked both by the claw and by the
 * registry, so collection has to leave both lists in order.
 */
#include <gtest/gtest.h>

#include "board/Claw.h"
#include "board/ClawPart.h"
#include "board/CollectableAbility.h"
#include "board/Furniture.h"
#include "board/PuzzleWall.h"
#include "content/board/ClawMachine.h"
#include "content/board/Pit.h"
#include "engine/core/Layers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "tests/board/CollectorTestWorld.h"

namespace {

// An ability pickup that counts its starts and where it was made.
class CountingAbility : public CollectableAbility {
public:
    void AttackAbility() override {
        ++started;
        lastPosition = transform().position();
    }
    // Static because pieces make the pickups from a template, which leaves a test no instance to
    // ask. The count outlives a test, so SetUp puts it back to 0.
    static inline int started = 0;
    // Starts at the origin and is not reset by SetUp, so read it together with a count above 0.
    static inline glm::vec3 lastPosition{0.0f};
};

// Pieces name their pickup by string, so the template must be registered under this name before a
// piece can yield it.
const engine::Registration kAbility([] {
    engine::Templates::Register("Test/Ability", [](engine::World& world) {
        engine::GameObject* object = world.CreateObject("Ability");
        object->AddComponent<CountingAbility>();
        return object;
    });
});

// A claw machine hanging at (0, 3); its head rests at y 2.65 and dives toward 2.65 - 5. Its pit
// pieces make counting ability pickups.
class ClawMachine : public boardtest::CollectorTestWorld {
protected:
    void SetUp() override {
        CollectorTestWorld::SetUp();
        CountingAbility::started = 0;
        // Hang also sets head, which HeadY reads. It needs the world and anchors that the base
        // SetUp makes, so it comes after that call.
        claw = Hang<Claw>(ClawMachineTemplateName(0));
    }
    Furniture* Piece(PitPieceKind kind, glm::vec3 at) {
        // The qualified name reaches the base's Piece, which this method hides; unqualified, the
        // call would recurse without end.
        Furniture* piece = CollectorTestWorld::Piece(kind, at);
        piece->_collectableAbilityPrefab = "Test/Ability";
        return piece;
    }
    Claw* claw = nullptr;
};

}  // namespace

TEST_F(ClawMachine, ADiveThatTouchesNothingStopsNearItsDepthThenClosesRisesAndCoolsDown) {
    claw->RunStart();
    ASSERT_TRUE(RunUntil([&] { return claw->moveUpActive; }, 3.0f));
    EXPECT_NEAR(HeadY(), 2.65f - 5.0f, 0.2f) << "0.1 above the depth, give or take one frame's fall";
    EXPECT_LE(HeadY() - (2.65f - 5.0f), 0.1f);
    // moveUpActive turns true as the dive ends, while the head still waits for the fingers to
    // close. So 0.9 s later the head must still hang below -2, near the depth of -2.35.
    Run(0.9f);
    EXPECT_TRUE(claw->moveUpActive);
    EXPECT_LT(HeadY(), -2.0f) << "the close holds for one second";
    ASSERT_TRUE(RunUntil([&] { return !claw->moveUpActive; }, 8.0f));
    EXPECT_FLOAT_EQ(head->localPosition().y, claw->clawFirstPos.y) << "back exactly at rest";
    EXPECT_TRUE(claw->hitActive) << "held open until the next touch";
    Run(1.0f);
    // One second into the 2 s cooldown the fill stands near 0.5; the bound of 0.4 leaves room for
    // a few frames.
    EXPECT_GT(claw->fillCooldown->fillAmount, 0.4f);
    const uint64_t dives = claw->diveCount();
    ASSERT_TRUE(RunUntil([&] { return claw->diveCount() > dives; }, 1.5f)) << "cooldown 2 s, then the next dive";
    EXPECT_FLOAT_EQ(claw->fillCooldown->fillAmount, 0.0f);
}

TEST_F(ClawMachine, TheRiseEasesInAndGoesFiveTimesFasterOnceTheBattleIsOver) {
    const float dt = unitstest::kFrame;
    // One frame in, with dt = 1/60, the eased speed is 0.1 + 0.9 / 60 = 0.115 and the step 0.115 /
    // 60 = 0.001917. After a full second the easing reaches 0.1 + 0.9 = 1, so a factor of 2 gives
    // 2 * dt.
    EXPECT_NEAR(CollectorMachine::RiseStep(dt, dt, true, 1.0f, 1.0f), dt * (0.1f + 0.9f * dt), 1e-7f);
    EXPECT_NEAR(CollectorMachine::RiseStep(dt, dt, true, 1.0f, 1.0f), 0.001917f, 1e-6f);
    EXPECT_FLOAT_EQ(CollectorMachine::RiseStep(dt, dt, false, 1.0f, 1.0f), 5.0f * CollectorMachine::RiseStep(dt, dt, true, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(CollectorMachine::RiseStep(1.0f, dt, true, 2.0f, 1.0f), 2.0f * dt);
    // Without the clamp this step would be 5 * 4 = 20.
    EXPECT_FLOAT_EQ(CollectorMachine::RiseStep(1.0f, 1.0f, false, 4.0f, 1.0f), 1.0f) << "clamped";
}

TEST_F(ClawMachine, TouchingThePitFloorEndsTheDiveHalfASecondLater) {
    Floor();
    claw->RunStart();
    // Waits for a dive that is under way and has touched nothing yet, so the end seen next belongs
    // to this touch.
    ASSERT_TRUE(RunUntil([&] { return claw->moveDownActive && !claw->hitActive && HeadY() < 1.5f; }, 3.0f));
    // The fingers' tips reach the floor while the head is still above it.
    ASSERT_TRUE(RunUntil([&] { return claw->moveUpActive; }, 2.0f));
    EXPECT_GT(HeadY(), 2.65f - 5.0f + 0.5f) << "ended by the touch, not by depth";
}

TEST_F(ClawMachine, TheGrabZoneCarriesItsPiecesUpAndEachFlagOfAPieceYieldsItsOwnThing) {
    Floor();
    Furniture* crate = Piece(PitPieceKind::Crate, {0.0f, 0.25f, 0.0f});
    Furniture* chest = Piece(PitPieceKind::Chest, {0.0f, 0.6f, 0.0f});
    Furniture* rock = Piece(PitPieceKind::Rock, {0.05f, 0.95f, 0.0f});
    Run(2.5f);  // settled and loose
    ASSERT_TRUE(crate->collectActive);
    registry->furnitureList = {crate, chest, rock};
    claw->RunStart();
    ASSERT_TRUE(RunUntil([&] { return claw->moveUpActive; }, 4.0f));
    ASSERT_TRUE(RunUntil([&] { return !claw->furnitureCollectedList.empty(); }, 1.2f)) << "the rise takes them";
    // A copy, since the claw empties its own list when it collects. Handles rather than raw
    // pointers, since collected pieces are destroyed while the test still asks about them.
    const std::vector<engine::Handle<Furniture>> carried = claw->furnitureCollectedList;
    for (const auto& piece : carried) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->transform().IsChildOf(head));
        // With the collider off and the body static, physics neither pushes the piece nor pulls it
        // off the rising head.
        EXPECT_FALSE(piece->GetComponent<engine::Collider2D>()->enabled());
        EXPECT_EQ(piece->_rb->bodyType(), engine::BodyType2D::Static);
    }
    ASSERT_TRUE(RunUntil([&] { return !claw->moveUpActive; }, 8.0f));
    EXPECT_TRUE(claw->furnitureList.empty());
    EXPECT_TRUE(claw->furnitureCollectedList.empty());
    Run(3.0f);  // the flights
    for (const auto& piece : carried) {
        // Which pieces the claw catches depends on how the stack settled, so the loop accepts a
        // catch with or without the rock.
        if (piece.Get() == rock) EXPECT_FALSE(rock->transform().IsChildOf(head)) << "the rock drops back";
        else EXPECT_FALSE(piece) << "a flagged piece is collected and gone";
    }
}

TEST_F(ClawMachine, CollectingYieldsEveryFlagReleasesPiecesWithNoneAndSkipsDestroyedOnes) {
    Furniture* chest = Piece(PitPieceKind::Chest, {-2.0f, 5.0f, 0.0f});  // soldier and ability
    Furniture* table = Piece(PitPieceKind::Table, {-1.0f, 5.0f, 0.0f});  // removal
    Furniture* rock = Piece(PitPieceKind::Rock, {1.0f, 5.0f, 0.0f});     // nothing
    Furniture* gone = Piece(PitPieceKind::Crate, {2.0f, 5.0f, 0.0f});
    // Puts the pieces by hand into the state a rise leaves them in, so that Collect can be tested
    // without a dive.
    for (Furniture* piece : {chest, table, rock, gone}) {
        piece->GetComponent<engine::Collider2D>()->SetEnabled(false);
        piece->_rb->SetBodyType(engine::BodyType2D::Static);
        piece->transform().SetParent(head, true);
        piece->magnetActive = true;
        claw->furnitureCollectedList.emplace_back(piece);
        registry->furnitureList.emplace_back(piece);
    }
    // Destroyed while both lists still hold it: Collect has to step over the dead entry, and the
    // registry must have lost it by the end.
    world->Destroy(&gone->gameObject());
    const engine::Handle<Furniture> chestHandle(chest), tableHandle(table);
    claw->Collect();
    EXPECT_TRUE(claw->furnitureCollectedList.empty());
    EXPECT_TRUE(claw->furnitureList.empty());
    EXPECT_FALSE(chest->magnetActive);
    EXPECT_EQ(rock->transform().parent(), nullptr) << "a piece that yields nothing drops back";
    EXPECT_TRUE(rock->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(rock->_rb->bodyType(), engine::BodyType2D::Dynamic);

    Run(3.0f);
    EXPECT_FALSE(chestHandle);
    EXPECT_FALSE(tableHandle);
    EXPECT_EQ(registry->soldierList.size(), 1u) << "the chest's soldier";
    EXPECT_EQ(CountingAbility::started, 1) << "and its ability pickup, though its soldier flight ends first";
    EXPECT_EQ(CountingAbility::lastPosition, glm::vec3(0.0f)) << "abilities land at the world origin";
    // Of the four registered pieces, chest and table were collected and the crate was destroyed,
    // which leaves the rock.
    ASSERT_EQ(registry->furnitureList.size(), 1u);
    EXPECT_EQ(registry->furnitureList.front().Get(), rock);
}

TEST_F(ClawMachine, RunStartAfterACutOffCycleStartsFromRestWithMotorsOffAndNothingCarried) {
    claw->RunStart();
    ASSERT_TRUE(RunUntil([&] { return claw->moveUpActive && HeadY() < 0.0f; }, 3.0f));
    Run(0.5f);  // closing: motors on
    ClawPart* finger = claw->clawPartList.front().Get();
    ASSERT_NE(finger->leftClawJoint->motor().maxMotorTorque, 0.0f);
    Furniture* carried = Piece(PitPieceKind::Rock, head->position());
    carried->transform().SetParent(head, true);
    claw->furnitureCollectedList.emplace_back(carried);
    // Cuts the cycle about halfway through the one-second close, with motors running, the head
    // down and a piece attached.
    claw->gameObject().SetActive(false);  // the board item hides its machines at battle start
    claw->gameObject().SetActive(true);
    claw->RunStart();
    // No frame runs between RunStart and these checks, so RunStart itself must do the whole reset.
    EXPECT_FLOAT_EQ(head->localPosition().y, claw->clawFirstPos.y);
    EXPECT_FALSE(claw->moveUpActive);
    EXPECT_FALSE(claw->moveDownActive);
    EXPECT_EQ(finger->leftClawJoint->motor().motorSpeed, 0.0f);
    EXPECT_EQ(finger->leftClawJoint->motor().maxMotorTorque, 0.0f);
    EXPECT_EQ(carried->transform().parent(), nullptr) << "what it carried is dropped";
    EXPECT_TRUE(claw->furnitureCollectedList.empty());
    ASSERT_TRUE(RunUntil([&] { return claw->moveDownActive; }, 0.6f)) << "a new start delay, then the dive";
}

TEST_F(ClawMachine, ATouchWaitLeftOverFromTheLastDiveDoesNotEndTheNextOne) {
    claw->RunStart();
    // Above 0.9 less than 0.2 s of the cooldown is left. The 0.5 s touch wait therefore runs out
    // about 0.3 s into the next dive, before the check made 0.4 s into it.
    ASSERT_TRUE(RunUntil([&] { return claw->fillCooldown->fillAmount > 0.9f; }, 12.0f));
    const uint64_t dives = claw->diveCount();
    claw->TouchWait(0.5f);  // a late touch of the dive that just ended
    ASSERT_TRUE(RunUntil([&] { return claw->diveCount() > dives; }, 0.5f));
    Run(0.4f);
    EXPECT_TRUE(claw->moveDownActive) << "the new dive goes on";
}

TEST_F(ClawMachine, TheCycleEndsAtRestWhenTheBattleIsOverAndASpeedFactorOfZeroDoesNotStallIt) {
    claw->speedFactor = 0.0f;
    claw->RunStart();
    ASSERT_TRUE(RunUntil([&] { return claw->moveUpActive; }, 3.0f));
    Globals::gameActive2 = false;
    ASSERT_TRUE(RunUntil([&] { return !claw->moveUpActive; }, 3.0f)) << "rises five times faster";
    const uint64_t dives = claw->diveCount();
    // Twice the 2 s cooldown, long enough for another dive to show if one were started.
    Run(4.0f);
    EXPECT_EQ(claw->diveCount(), dives) << "no new dive with the battle over";
    EXPECT_FLOAT_EQ(claw->fillCooldown->fillAmount, 0.0f) << "the cooldown ended";
}

TEST_F(ClawMachine, APieceAppearsLooseAfterItsTimeAndSettlesWithDrag) {
    Furniture* piece = Piece(PitPieceKind::Crate, {3.0f, 0.0f, 0.0f});
    // There is no floor in this test, so without this the piece would fall away while its timers
    // run.
    piece->_rb->SetGravityScale(0.0f);
    Run(0.9f);
    EXPECT_FALSE(piece->collectActive);
    Run(0.2f);
    EXPECT_TRUE(piece->collectActive);
    EXPECT_EQ(piece->gameObject().layer(), engine::Layers::NameToLayer("Draggable"));
    EXPECT_FLOAT_EQ(piece->_rb->drag(), 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(piece->_rb->drag(), 4.0f);
}

TEST_F(ClawMachine, TheMagnetPullIsVerticalAndGrowsWithTheHeightDifference) {
    struct Case {
        float dy, force;
    };
    // At strength 200 the force per unit of height difference drops from 2200 to 300 to 201, yet
    // the total still grows: 110, then 600, then 60300. Its sign follows that of the difference.
    const Case cases[] = {{0.0f, 0.0f}, {0.05f, 0.05f * 2200.0f}, {-2.0f, -600.0f}, {300.0f, 300.0f * 201.0f}};
    for (const Case& c : cases) EXPECT_NEAR(Furniture::MagnetForce(1.0f, 1.0f + c.dy, 200.0f), c.force, 1e-2f) << c.dy;
}

TEST_F(ClawMachine, ASoldierPieceCollectedAfterTheBattleYieldsNothingAndPiecesWithNoSpawnAnchorStillYield) {
    struct Case {
        bool battle;
        bool anchors;
        size_t soldiers;
    };
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 1}}) {
        // Rebuilds the world for each case, so pointers from the case before are dead. The battle
        // flag and the anchors are therefore changed after SetUp.
        TearDown();
        SetUp();
        Globals::gameActive2 = c.battle;
        if (!c.anchors) base->soldierSpawnList.clear();
        Furniture* crate = Piece(PitPieceKind::Crate, {-1.0f, 5.0f, 0.0f});
        registry->furnitureList = {crate};
        const engine::Handle<Furniture> handle(crate);
        crate->CollectSoldier();
        Run(1.0f);
        // The piece is used up in all three cases, even when the battle is over and no soldier
        // comes of it.
        EXPECT_FALSE(handle);
        EXPECT_TRUE(registry->furnitureList.empty());
        EXPECT_EQ(registry->soldierList.size(), c.soldiers) << c.battle << c.anchors;
    }
}

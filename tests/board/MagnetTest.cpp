/*
 * Runs the collector machines through whole cycles with physics: dive, close, rise and cooldown.
 * RunStart begins a cycle, moveDownActive marks the dive and moveUpActive the rise, and after the
 * cooldown the next dive starts by itself. Pieces that enter a magnet's field are listed in
 * furnitureList, the rise fills furnitureCollectedList, and the registry receives what the pieces
 * yield. The tests wait on these flags with a time limit, so a stuck cycle fails an assertion. The
 * last test looks at the colliders of collector items offered in the shop.
 */
#include <gtest/gtest.h>

#include "board/Claw.h"
#include "board/Magnet.h"
#include "board/MagnetParent.h"
#include "board/SpearCollector.h"
#include "content/board/ClawMachine.h"
#include "content/board/MagnetMachine.h"
#include "content/board/SpearMachine.h"
#include "tests/board/BoardTestWorld.h"
#include "tests/board/CollectorTestWorld.h"

namespace {

// Hangs one magnet machine in the collector world. The MagnetParent and the field's collider sit
// on the same head object, so moving the head moves the field.
class MagnetMachine : public boardtest::CollectorTestWorld {
protected:
    void SetUp() override {
        CollectorTestWorld::SetUp();
        magnet = Hang<Magnet>(MagnetMachineTemplateName(0));
        field = head->GetComponent<MagnetParent>();
    }
    engine::Collider2D* FieldCollider() const { return head->GetComponent<engine::Collider2D>(); }
    static engine::Collider2D& ColliderOf(Furniture* piece) { return *piece->GetComponent<engine::Collider2D>(); }
    Magnet* magnet = nullptr;
    MagnetParent* field = nullptr;
};

}  // namespace

TEST_F(MagnetMachine, ALoosePieceInTheFieldEndsTheDiveAQuarterSecondLaterAndTheRiseCarriesWhatTheFieldHolds) {
    Floor();
    Furniture* crate = Piece(PitPieceKind::Crate, {-0.2f, 0.21f, 0.0f});  // a soldier
    Furniture* table = Piece(PitPieceKind::Table, {0.3f, 0.16f, 0.0f});   // a removal
    Run(2.5f);  // settled and loose
    // The registry is told about both pieces by hand, so that the empty list at the end proves
    // they were taken off it.
    registry->furnitureList = {crate, table};
    EXPECT_FALSE(FieldCollider()->enabled()) << "no field at rest";
    magnet->RunStart();
    ASSERT_TRUE(RunUntil([&] { return !magnet->furnitureList.empty(); }, 3.0f));
    EXPECT_TRUE(magnet->moveDownActive);
    EXPECT_TRUE(magnet->furnitureList.front()->magnetActive) << "pulled as it enters";
    // The wait is added up frame by frame and capped at one second, so a dive that never ends
    // fails the check below and does not hang the test.
    float waited = 0.0f;
    while (magnet->moveDownActive && waited < 1.0f) Frames(1), waited += unitstest::kFrame;
    EXPECT_NEAR(waited, 0.15f, 0.04f) << "the dive ends 0.15 s after the touch";
    Frames(1);
    EXPECT_TRUE(magnet->magnetObs->activeSelf()) << "the active picture from the close on";

    ASSERT_TRUE(RunUntil([&] { return !magnet->furnitureCollectedList.empty(); }, 1.2f)) << "the rise takes them";
    // A copy is needed because the magnet empties its own list after the rise. The handles turn
    // false once their pieces are destroyed, which the last loop relies on.
    const std::vector<engine::Handle<Furniture>> carried = magnet->furnitureCollectedList;
    EXPECT_EQ(carried.size(), 2u) << "both pieces were pulled into the field";
    for (const auto& piece : carried) {
        // A carried piece is a child of the head with its collider off, so it rises with the head
        // and not by contact.
        EXPECT_TRUE(piece->transform().IsChildOf(head));
        EXPECT_FALSE(ColliderOf(piece.Get()).enabled());
    }
    ASSERT_TRUE(RunUntil([&] { return !magnet->moveUpActive; }, 8.0f));
    EXPECT_FALSE(magnet->magnetObs->activeSelf());
    EXPECT_FALSE(FieldCollider()->enabled()) << "the field goes off at rest";
    Frames(2);
    EXPECT_TRUE(magnet->furnitureList.empty());
    EXPECT_TRUE(magnet->furnitureCollectedList.empty());
    Run(3.0f);  // the flights
    for (const auto& piece : carried) EXPECT_FALSE(piece) << "collected and gone";
    // Two pieces were collected but there is one soldier: the table is a removal and adds none.
    EXPECT_EQ(registry->soldierList.size(), 1u) << "the crate's soldier";
    EXPECT_TRUE(registry->furnitureList.empty());
}

TEST_F(MagnetMachine, APieceIsPulledOnceHoweverOftenItReentersTheFieldAndNoLongerOnceItLeaves) {
    // Two floating pieces below the pull point; `twice` leaves and comes back within one frame.
    Furniture* once = Piece(PitPieceKind::Crate, {3.0f, 1.0f, 0.0f});
    Furniture* twice = Piece(PitPieceKind::Crate, {-3.0f, 1.0f, 0.0f});
    // Without gravity, the upward speed measured below comes from the magnet's pull alone.
    for (Furniture* piece : {once, twice}) piece->_rb->SetGravityScale(0.0f);
    magnet->impulseFactor = 1.0f;  // gentle, so that neither reaches the pull point
    Frames(1);
    // The trigger callbacks are called directly, which puts enter, exit and enter again into one
    // frame without waiting for physics.
    field->OnTriggerEnter2D(ColliderOf(once));
    field->OnTriggerEnter2D(ColliderOf(twice));
    field->OnTriggerExit2D(ColliderOf(twice));
    field->OnTriggerEnter2D(ColliderOf(twice));
    EXPECT_EQ(magnet->furnitureList.size(), 2u);
    Frames(6);
    const float pulled = once->_rb->velocity().y;
    ASSERT_GT(pulled, 0.0f) << "pulled up toward the magnet";
    // A piece pulled twice would move at about double speed. At a speed of 1.0 the tolerance
    // allows 0.98 to 1.02, so 2.0 would clearly fail.
    EXPECT_NEAR(twice->_rb->velocity().y, pulled, pulled * 0.02f) << "one pull, not two";

    field->OnTriggerExit2D(ColliderOf(twice));
    EXPECT_FALSE(twice->magnetActive);
    EXPECT_TRUE(twice->collectActive) << "loose again";
    Frames(1);  // the force of the frame it left in still acts
    // The reference speed is taken after that last push. From here, with no gravity and no pull,
    // the speed must stay the same.
    const float left = twice->_rb->velocity().y;
    Frames(6);
    EXPECT_NEAR(twice->_rb->velocity().y, left, 1e-4f) << "no pull once out of the field";
    // The piece still in the field keeps gaining speed, so the exit released just the one that
    // left.
    EXPECT_GT(once->_rb->velocity().y, pulled);
}

TEST_F(MagnetMachine, RunStartAfterACutOffCycleLetsGoOfThePiecesItsFieldHeld) {
    Floor();
    Furniture* crate = Piece(PitPieceKind::Crate, {0.0f, 0.21f, 0.0f});
    Run(2.5f);
    magnet->RunStart();
    // The cycle is cut during the rise, when the field already holds the crate and the head is
    // away from its rest height.
    ASSERT_TRUE(RunUntil([&] { return magnet->moveUpActive; }, 4.0f));
    ASSERT_TRUE(crate->magnetActive);
    magnet->gameObject().SetActive(false);  // the board item hides its machines at battle start
    magnet->gameObject().SetActive(true);
    // The new start has to clear up after the broken cycle before diving: it releases the held
    // piece, empties the list, switches picture and field off and puts the head back at its first
    // height.
    magnet->RunStart();
    EXPECT_FALSE(crate->magnetActive) << "no pull toward a magnet that left";
    EXPECT_TRUE(crate->collectActive);
    EXPECT_TRUE(magnet->furnitureList.empty());
    EXPECT_FALSE(magnet->magnetObs->activeSelf());
    EXPECT_FALSE(FieldCollider()->enabled());
    EXPECT_FLOAT_EQ(head->localPosition().y, magnet->clawFirstPos.y);
}

// Every collector machine: a dive that touches nothing ends 0.1 above the depth 5 units down, and
// its cooldown lasts its cooldown seconds divided by the speed factor.
class EveryCollector : public boardtest::CollectorTestWorld {};

TEST_F(EveryCollector, ADiveIntoNothingEndsAtItsDepthAndTheCooldownIsShortenedByTheSpeedFactor) {
    struct Case {
        std::string machine;
        float speedFactor;
    };
    const Case cases[] = {{ClawMachineTemplateName(0), 2.0f}, {MagnetMachineTemplateName(0), 2.0f},
                          {SpearMachineTemplateName(0), 2.0f}, {MagnetMachineTemplateName(2), 1.0f}};
    for (const Case& c : cases) {
        // Every case gets a fresh world. The framework has already called SetUp before the first
        // case and calls TearDown after the last, so this order keeps the calls in pairs.
        TearDown();
        SetUp();
        auto* machine = Hang<CollectorMachine>(c.machine);
        machine->speedFactor = c.speedFactor;
        machine->RunStart();
        ASSERT_TRUE(RunUntil([&] { return machine->moveUpActive; }, 3.0f)) << c.machine;
        // The head starts at 2.65, so 5 units down is -2.35. With these two limits it has to stop
        // above -2.55 and no higher than -2.25.
        EXPECT_LE(HeadY() - (2.65f - 5.0f), 0.1f) << c.machine;
        EXPECT_GT(HeadY() - (2.65f - 5.0f), -0.2f) << c.machine;
        ASSERT_TRUE(RunUntil([&] { return !machine->moveUpActive; }, 8.0f)) << c.machine;
        // The cooldown has no flag to wait on, so it is timed from the end of the rise until the
        // dive count changes.
        const uint64_t dives = machine->diveCount();
        float cooldown = 0.0f;
        while (machine->diveCount() == dives && cooldown < 4.0f) Frames(1), cooldown += unitstest::kFrame;
        // The base cooldown is 2 seconds: a factor of 2 leaves 1 second and a factor of 1 leaves
        // it at 2, both under the 4 second cap of the loop.
        EXPECT_NEAR(cooldown, 2.0f / c.speedFactor, 0.05f) << c.machine;
    }
}

// The collector items as the shop offers them.
class CollectorOffers : public boardtest::BoardTestWorld {};

TEST_F(CollectorOffers, AnOfferedCollectorItemKeepsItsMachinesCollidersWhileItsOwnCircleWaitsForTheLanding) {
    Build();
    for (const char* kind : {content::kClawItemTemplate, content::kMagnetItemTemplate, content::kSpearItemTemplate}) {
        // With one kind in the pool, the roll has nothing else to offer.
        shop().allItemsPool = {kind};
        shop().ReRoll(false);
        Frames(1);
        Items* offer = Offer(0);
        ASSERT_TRUE(offer) << kind;
        EXPECT_FALSE(offer->GetComponent<engine::CircleCollider2D>()->enabled()) << kind << " reeling in";
        Run(1.5f);
        EXPECT_TRUE(offer->GetComponent<engine::CircleCollider2D>()->enabled()) << kind << " landed";
        // Claws, magnets and spears live in separate lists. Gathering them as their common base
        // type lets one loop check whichever kind this item carries.
        std::vector<CollectorMachine*> machines;
        for (const auto& m : offer->clawList) machines.push_back(m.Get());
        for (const auto& m : offer->magnetList) machines.push_back(m.Get());
        for (const auto& m : offer->spearCollectList) machines.push_back(m.Get());
        ASSERT_EQ(machines.size(), 3u) << kind << ": one machine per merge level";
        for (CollectorMachine* machine : machines) {
            int colliders = 0;
            for (auto* collider : machine->gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
                // The magnet's field is off at rest by its own rule.
                if (dynamic_cast<Magnet*>(machine) && &collider->gameObject() == &machine->clawParentTR->gameObject())
                    continue;
                ++colliders;
                EXPECT_TRUE(collider->enabled()) << kind << ": " << collider->gameObject().name();
            }
            // The count keeps the loop honest: a machine with no colliders to look at would
            // otherwise pass without a single check.
            EXPECT_GT(colliders, 0) << kind;
        }
    }
}

/*
 * Takes a hanging spear through whole dives in a simulated world and checks what it impales, what
 * ends the dive and what becomes of the pieces. The fixture hangs the spear and looks up its tip;
 * a test then places pieces below, lets the world run 1.2 s and calls RunStart. From there the
 * cycle is followed through moveDownActive and moveUpActive, while furnitureList shows what the
 * spear holds.
 */
#include <gtest/gtest.h>

#include "board/SpearCollector.h"
#include "board/SpearCollectorParent.h"
#include "content/board/SpearMachine.h"
#include "tests/board/CollectorTestWorld.h"

namespace {

// A spear taking one piece per dive (the first level's).
class SpearMachine : public boardtest::CollectorTestWorld {
protected:
    void SetUp() override {
        CollectorTestWorld::SetUp();
        spear = Hang<SpearCollector>(SpearMachineTemplateName(0));
        tip = head->GetComponentInChildren<SpearCollectorParent>();
    }
    /// A loose piece floating at `at`.
    Furniture* Floating(PitPieceKind kind, glm::vec3 at) {
        Furniture* piece = Piece(kind, at);
        // Without gravity the piece stays at the height it was given, so the heights in a test fix
        // the order in which the descending tip meets the pieces.
        piece->_rb->SetGravityScale(0.0f);
        return piece;
    }
    float TipY() const { return tip->transform().position().y; }
    SpearCollector* spear = nullptr;
    SpearCollectorParent* tip = nullptr;
};

}  // namespace

TEST_F(SpearMachine, ItImpalesTheFirstPieceAndDivesOnUntilALoosePieceItCannotTakeEndsTheDive) {
    Furniture* rock = Floating(PitPieceKind::Rock, {0.0f, 1.6f, 0.0f});  // yields nothing
    Furniture* crate = Floating(PitPieceKind::Crate, {0.0f, 1.0f, 0.0f});
    Run(1.2f);  // loose
    spear->RunStart();
    ASSERT_TRUE(RunUntil([&] { return !spear->furnitureList.empty(); }, 2.0f));
    EXPECT_EQ(spear->furnitureList.front().Get(), rock);
    EXPECT_EQ(spear->currentCollectCount, 1);
    EXPECT_FALSE(rock->_rb) << "impaled: no body";
    EXPECT_FALSE(rock->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(rock->transform().parent(), tip->collectTargetList[0].Get());
    ASSERT_TRUE(RunUntil([&] { return !spear->moveDownActive; }, 2.0f));
    EXPECT_LT(TipY(), 1.0f - 0.8f) << "impaling did not end the dive; the crate did, 0.4 s later";
    // The bound is 2.65 - 5.0 + 0.5 = -1.85, half a unit above the lowest point of a full dive, so
    // a dive that ran its whole depth fails here.
    EXPECT_GT(HeadY(), 2.65f - 5.0f + 0.5f) << "before the depth";
    EXPECT_TRUE(crate->_rb) << "the full spear left the crate alone";
    EXPECT_EQ(rock->transform().localPosition(), glm::vec3(0.0f)) << "slid onto its place";

    ASSERT_TRUE(RunUntil([&] { return spear->moveUpActive; }, 0.1f));
    ASSERT_TRUE(RunUntil([&] { return !spear->moveUpActive; }, 8.0f));
    EXPECT_TRUE(spear->furnitureList.empty());
    EXPECT_EQ(rock->transform().parent(), nullptr) << "a piece that yields nothing drops back";
    ASSERT_TRUE(rock->_rb) << "with a body of its own again";
    EXPECT_EQ(rock->_rb->bodyType(), engine::BodyType2D::Dynamic);
    EXPECT_TRUE(rock->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(SpearMachine, ThePitFloorEndsTheDiveAtOnceAndTheImpaledPieceIsCollected) {
    Floor();
    Furniture* crate = Floating(PitPieceKind::Crate, {0.0f, 1.4f, 0.0f});
    registry->furnitureList = {crate};
    Run(1.2f);
    spear->RunStart();
    // Waiting for both flags matters: moveDownActive may still be false just after RunStart, and
    // that alone would end the wait before the dive began.
    ASSERT_TRUE(RunUntil([&] { return !spear->moveDownActive && spear->moveUpActive; }, 3.0f));
    EXPECT_LT(TipY(), 0.15f);
    EXPECT_GT(TipY(), -0.35f) << "0.01 s after the floor";
    // The handle is taken while the crate exists, because it turns false once the crate is
    // destroyed; the raw pointer would give no such sign.
    const engine::Handle<Furniture> handle(crate);
    ASSERT_TRUE(RunUntil([&] { return !spear->moveUpActive; }, 8.0f));
    Run(2.0f);
    EXPECT_FALSE(handle) << "collected";
    EXPECT_EQ(registry->soldierList.size(), 1u);
    EXPECT_TRUE(registry->furnitureList.empty());
}

TEST_F(SpearMachine, ASpearWithFewerPlacesThanPiecesToTakeCountsAsFullAndACutOffCycleDropsItsPieces) {
    spear->totalCollectCount = 3;
    // Three pieces are allowed but one place is left, so the crate at 1.6 fills the spear and the
    // table at 1.0 ends the dive.
    tip->collectTargetList.resize(1);
    Furniture* first = Floating(PitPieceKind::Crate, {0.0f, 1.6f, 0.0f});
    Furniture* second = Floating(PitPieceKind::Table, {0.0f, 1.0f, 0.0f});
    Run(1.2f);
    spear->RunStart();
    ASSERT_TRUE(RunUntil([&] { return spear->moveDownActive; }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return !spear->moveDownActive; }, 3.0f));
    EXPECT_EQ(spear->furnitureList.size(), 1u);
    EXPECT_EQ(first->transform().parent(), tip->collectTargetList[0].Get());
    EXPECT_TRUE(second->_rb) << "no place for it";

    spear->gameObject().SetActive(false);  // the board item hides its machines at battle start
    spear->gameObject().SetActive(true);
    spear->RunStart();
    EXPECT_TRUE(spear->furnitureList.empty());
    EXPECT_EQ(spear->currentCollectCount, 0);
    EXPECT_EQ(first->transform().parent(), nullptr);
    ASSERT_TRUE(first->_rb);
    const float y = first->transform().position().y;
    Run(0.5f);
    // Floating gave the old body gravity scale 0; a fall of more than 0.3 in 0.5 s shows that the
    // new body does not keep it.
    EXPECT_LT(first->transform().position().y, y - 0.3f) << "it falls back into the pit";
}

/*
 * Builds small voxel models, breaks them through GetDamage, and checks which pieces go, how many,
 * and how they fly. Model runs one frame after filling the list, and in it the model counts and
 * sorts its pieces and gives them shadows, so tests start from a sorted list. Breaking takes
 * pieces off the front of that list at once, while the flight plays out over later frames until
 * the piece destroys itself. Up is toward negative z, so a higher piece has a smaller z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/weapons/VoxelModelTemplates.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/GameTestWorld.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/ShadowPosSetter.h"
#include "weapons/VoxelModel.h"
#include "weapons/VoxelPart.h"

namespace {

using engine::Handle;

class VoxelModels : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        spawner = world->CreateObject("SpawnService")->AddComponent<BulletSpawnManager>();
        content::UseEffectTemplates(*spawner);
    }

    /// A model at the origin with one piece at each of `points` (children, in list order), started.
    VoxelModel* Model(const std::vector<glm::vec3>& points) {
        engine::GameObject* root = world->CreateObject("Model");
        auto* model = root->AddComponent<VoxelModel>();
        // With a force of 1 on both axes, the flight distances checked below read directly as
        // multiples of the force.
        model->explosionForce = {1.0f, 1.0f};
        model->deathMat = {"Grey", {0.5f, 0.5f, 0.5f, 1.0f}};
        for (const glm::vec3& point : points) {
            engine::GameObject* piece = world->CreateObject("Piece", &root->transform());
            piece->transform().SetLocalPosition(point);
            piece->AddComponent<engine::ShapeRenderer>();
            model->voxelPartList.emplace_back(piece->AddComponent<VoxelPart>());
        }
        // The frame has to come after the last piece is listed, because the starting count that
        // damage shares are taken from is fixed at start.
        Frames(1);
        return model;
    }
    /// Ten pieces in a row up y, listed from the top down.
    VoxelModel* Column() {
        std::vector<glm::vec3> points;
        // Listed in reverse, so the start has real sorting to do: the piece at y = 9 goes in first
        // and must end up last.
        for (int i = 9; i >= 0; --i) points.push_back({0.5f, float(i), -0.5f});
        return Model(points);
    }
    static ShadowPosSetter* ShadowOf(const VoxelPart* part) {
        // Gives null when the piece has no shadow; `part` itself must not be null.
        return part->shadowTR ? part->shadowTR->gameObject().GetComponent<ShadowPosSetter>() : nullptr;
    }

    BulletSpawnManager* spawner = nullptr;
};

}  // namespace

TEST_F(VoxelModels, AtStartEveryPieceGetsAStillShadowUnderItAndTheListIsSortedUpY) {
    VoxelModel* model = Column();
    EXPECT_EQ(model->maxVoxelCount, 10);
    ASSERT_EQ(model->voxelPartList.size(), 10u);
    for (size_t i = 0; i < model->voxelPartList.size(); ++i) {
        VoxelPart* part = model->voxelPartList[i].Get();
        EXPECT_FLOAT_EQ(part->transform().position().y, float(i)) << "lowest y first";
        ShadowPosSetter* shadow = ShadowOf(part);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->transform().parent(), &part->transform());
        EXPECT_EQ(shadow->transform().localScale(), glm::vec3(0.02f));
        EXPECT_EQ(shadow->transform().rotation(), glm::quat(1, 0, 0, 0));
        // The shadow stands still while its piece is attached; breaking the piece switches the
        // tracking on.
        EXPECT_FALSE(shadow->shadowPosCalculateActive);
        EXPECT_NEAR(shadow->transform().position().z, 0.0f, 1e-5f) << "on the ground";
    }
    EXPECT_EQ(model->GetFirstVoxel(), model->voxelPartList[0].Get());
}

TEST_F(VoxelModels, DamageBreaksItsShareOfTheStartingPiecesLowestYFirst) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float damage, maxHealth;
        bool all;
        int broken;
    };
    // The count is damage / maxHealth x 10, truncated and limited to the pieces left. 1e30 is
    // still finite but far beyond an int, so it has to be limited before it is converted. The last
    // row shows that `all` breaks everything even at zero damage.
    const Case cases[] = {
        {100.0f, 100.0f, false, 10},  // the full health breaks every piece
        {29.0f, 100.0f, false, 2},    // 2.9 truncated
        {9.0f, 100.0f, false, 0},
        {-50.0f, 100.0f, false, 0},
        {1.0f, 0.0f, false, 0},       // an infinite share breaks nothing
        {0.0f, 0.0f, false, 0},       // nor one that is not a number
        {kInf, 100.0f, false, 0},
        {1e30f, 1.0f, false, 10},     // a huge share breaks what is left
        {0.0f, 100.0f, true, 10},
    };
    for (const Case& c : cases) {
        VoxelModel* model = Column();
        // A copy taken before the hit, since breaking shortens the model's own list. With 2
        // broken, the new first piece must be before[2], the one at y = 2.
        const std::vector<Handle<VoxelPart>> before = model->voxelPartList;
        model->GetDamage(c.damage, c.maxHealth, c.all);
        SCOPED_TRACE(::testing::Message() << c.damage << " of " << c.maxHealth << (c.all ? " all" : ""));
        EXPECT_EQ(model->voxelPartList.size(), size_t(10 - c.broken));
        EXPECT_EQ(model->maxVoxelCount, 10);
        // With all ten broken, before[10] would lie past the end.
        if (c.broken < 10) {
            EXPECT_EQ(model->GetFirstVoxel(), before[size_t(c.broken)].Get()) << "the lowest went";
        }
        // Pieces already broken off have no parent and may fly on into the next cases; the checks
        // read only each model's own list, so they do not disturb the counts.
        world->Destroy(&model->gameObject());
        Frames(1);
    }
}

TEST_F(VoxelModels, EachHitCountsAgainstTheStartingPiecesUntilNoneIsLeft) {
    VoxelModel* model = Column();
    model->GetDamage(29.0f, 100.0f, false);
    model->GetDamage(29.0f, 100.0f, false);
    // Each call drops its own fraction: 2.9 and 2.9 break 2 + 2. Carried over, they would make 5.8
    // and leave 5 pieces.
    EXPECT_EQ(model->voxelPartList.size(), 6u) << "2 and 2 of the starting 10";
    model->GetDamage(100.0f, 100.0f, false);
    EXPECT_TRUE(model->voxelPartList.empty());
    // Further hits on an empty model must be harmless, and the three getters then answer null.
    model->GetDamage(100.0f, 100.0f, false);
    model->GetDamage(0.0f, 100.0f, true);
    EXPECT_EQ(model->GetFirstVoxel(), nullptr);
    EXPECT_EQ(model->GetHighest(), nullptr);
    EXPECT_EQ(model->GetNearest(), nullptr);
}

TEST_F(VoxelModels, HighestIsTheSmallestZAndNearestTheSmallestYTheFirstOfEqualsWinning) {
    VoxelModel* model = Model({{0, 2, -1}, {1, 1, -3}, {2, 1, -3}, {3, 5, -2}});
    // After the sort by y: (1,1,-3), (2,1,-3) in either order, then (0,2,-1), (3,5,-2).
    const VoxelPart* first = model->voxelPartList[0].Get();
    EXPECT_EQ(model->GetHighest(), first);
    EXPECT_EQ(model->GetNearest(), first);
    // A share of zero must leave the list untouched.
    model->GetDamage(0.0f, 1.0f, false);
    EXPECT_EQ(model->voxelPartList.size(), 4u);
    model->GetDamage(1.0f, 4.0f, false);  // one piece
    // The two hits take both pieces at y = 1, whichever of them the sort put first. The two left
    // are (0,2,-1) and (3,5,-2), so highest and nearest now name different pieces.
    model->GetDamage(1.0f, 4.0f, false);
    EXPECT_FLOAT_EQ(model->GetHighest()->transform().position().z, -2.0f);
    EXPECT_FLOAT_EQ(model->GetNearest()->transform().position().y, 2.0f);
}

TEST_F(VoxelModels, ABrokenPieceGreysFliesOutBouncesShrinksAndIsDestroyedItsShadowFollowingItHome) {
    VoxelModel* model = Model({{1.0f, 0.0f, -0.5f}});
    // Moved after the start, the model carries its piece to (3, 3, -0.5). The piece is then offset
    // from the centre along x alone, which is why its y must hold still during the flight.
    model->gameObject().transform().SetPosition({2.0f, 3.0f, 0.0f});
    // A handle, because the piece is destroyed during the test and the handle then tests false.
    // The shadow can stay a plain pointer, as it goes back to the pool instead.
    Handle<VoxelPart> part = model->voxelPartList[0];
    ShadowPosSetter* shadow = ShadowOf(part.Get());
    const glm::vec3 start = part->transform().position();
    model->GetDamage(1.0f, 1.0f, false);

    EXPECT_EQ(part->GetComponent<engine::ShapeRenderer>()->material, model->deathMat);
    EXPECT_EQ(part->transform().parent(), nullptr) << "detached from the model";
    EXPECT_EQ(shadow->transform().parent(), nullptr);
    EXPECT_TRUE(shadow->shadowPosCalculateActive);

    float highest = start.z, farthestX = start.x;
    bool shadowUnder = true;
    for (int frame = 0; frame < 360 && part; ++frame) {
        Frames(1);
        // The piece may be destroyed within the frame just run, so the loop condition alone would
        // not protect the reads below.
        if (!part) break;
        const glm::vec3 at = part->transform().position();
        // The minimum, because up is negative z.
        highest = std::min(highest, at.z);
        farthestX = std::max(farthestX, at.x);
        EXPECT_NEAR(at.y, start.y, 1e-4f) << "it flies straight away from the model's centre";
        // Once the shadow is back in the pool its position no longer has to follow the piece.
        if (engine::Pool::Get().IsSpawned(&shadow->gameObject()))
            shadowUnder = shadowUnder && std::abs(shadow->transform().position().x - at.x) < 1e-3f;
    }
    EXPECT_FALSE(part) << "destroyed within 6 s";
    EXPECT_LT(highest, -0.5f - 0.3f) << "jumped up (toward -z) by about force.y";
    // From x = 3 the piece must get past 3 + 1 + 1.5 = 5.5, less a small tolerance.
    EXPECT_GT(farthestX, start.x + 1.0f + 3 * 0.5f - 1e-3f) << "at least 1 + 3 x 0.5 force.x out";
    EXPECT_TRUE(shadowUnder) << "the shadow tracks the piece while it flies";
    EXPECT_FALSE(engine::Pool::Get().IsSpawned(&shadow->gameObject())) << "the shadow went back to the pool";
}

// With no sideways offset from the centre there is no direction to fly in. Normalising a zero
// offset would give NaN, which the x and y checks would catch.
TEST_F(VoxelModels, APieceAtItsModelsCentreOnlyJumpsInPlaceAndShrinksAway) {
    VoxelModel* model = Model({{0.0f, 0.0f, -0.2f}});
    Handle<VoxelPart> part = model->voxelPartList[0];
    // Zero of zero health is not a number as a share, yet `all` must still break the piece.
    model->GetDamage(0.0f, 0.0f, true);
    float highest = 0.0f, smallest = 1.0f;
    // Positions are read before the frame is run, so the loop condition covers them and the first
    // reading is the unmoved piece.
    for (int frame = 0; frame < 360 && part; ++frame) {
        const glm::vec3 at = part->transform().position();
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        highest = std::min(highest, at.z);
        smallest = std::min(smallest, part->transform().localScale().x);
        Frames(1);
    }
    EXPECT_FALSE(part);
    EXPECT_LT(highest, -0.3f);
    // The scale has to be seen at zero while the piece still exists, so it may not vanish before
    // the shrink is complete.
    EXPECT_FLOAT_EQ(smallest, 0.0f) << "shrunk to nothing before it went";
}

TEST_F(VoxelModels, TheCrateTemplateBreaksApartIntoGreyBlocks) {
    engine::GameObject* crate = world->Instantiate(content::kVoxelCrateTemplate, glm::vec3(0.0f));
    ASSERT_NE(crate, nullptr);
    Frames(1);
    auto* model = crate->GetComponent<VoxelModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->maxVoxelCount, 24);
    for (const Handle<VoxelPart>& part : model->voxelPartList) {
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->transform().IsChildOf(&crate->transform()));
        EXPECT_NE(ShadowOf(part.Get()), nullptr);
    }
    // Half of the health breaks half of the 24 pieces.
    model->GetDamage(50.0f, 100.0f, false);
    EXPECT_EQ(model->voxelPartList.size(), 12u);
    Run(5.0f);
    // Counted over the whole world: the 12 broken ones are gone after 5 s and the 12 attached ones
    // remain.
    EXPECT_EQ(int(world->FindObjectsOfType<VoxelPart>().size()), 12);
    // Destroying the model takes the attached pieces' shadows with it; the pool copes.
    world->Destroy(crate);
    Frames(1);
    // A second crate needs shadows again, so the pool must not hand out those destroyed with the
    // first.
    engine::GameObject* again = world->Instantiate(content::kVoxelCrateTemplate, glm::vec3(0.0f));
    Frames(1);
    for (const Handle<VoxelPart>& part : again->GetComponent<VoxelModel>()->voxelPartList)
        EXPECT_NE(ShadowOf(part.Get()), nullptr);
}

/*
 * Checks that a unit's health losses break pieces off a linked voxel model. Hit sends damage to
 * the unit, whose health drops at once; the link turns the drop into broken pieces during the
 * following frame, and Attached counts what is left on the model. The numbers rest on 24 pieces
 * against 100 health, or 0.24 of a piece per point lost.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/weapons/VoxelModelTemplates.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTestWorld.h"
#include "units/HealthController.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/VoxelHealthLink.h"
#include "weapons/VoxelModel.h"
#include "weapons/VoxelPart.h"

namespace {

/// A unit whose hits go straight to health, and which dies at zero.
class PlainHealth : public HealthController {
public:
    void SpecificStart() override {}
    void HealthInitialize() override {}
    // The guard keeps a hit on a dead unit from stepping its health again.
    void SpesificDamageResponse(engine::Transform* fromWhat, int, float damage) override {
        if (alive) HealthStep(damage, fromWhat);
    }
    void HealthRegenSpesific(float regenAmount) override { HealAgainst(maxHealth, regenAmount); }
    void SpesificDeathResponse(engine::Transform*) override {}
};

class VoxelHealthLinks : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        auto* spawner = world->CreateObject("SpawnService")->AddComponent<BulletSpawnManager>();
        content::UseEffectTemplates(*spawner);
        unit = world->CreateObject("Unit")->AddComponent<PlainHealth>();
        unit->maxHealth = unit->currentHealth = 100.0f;
        engine::GameObject* crate = world->Instantiate(content::kVoxelCrateTemplate, glm::vec3(0.0f));
        model = crate->GetComponent<VoxelModel>();
        auto* link = crate->AddComponent<VoxelHealthLink>();
        // Both ends of the link are set before the first frame runs, and that frame also lets the
        // model count its pieces.
        link->health = unit;
        link->model = model;
        Frames(1);
    }
    /// One hit of `damage` through the damage interface, then a frame for the link to see it.
    void Hit(float damage) {
        unit->GetDamage(damage, nullptr, 0, 0);
        Frames(1);
    }
    int Attached() const { return int(model->voxelPartList.size()); }

    PlainHealth* unit = nullptr;
    VoxelModel* model = nullptr;
};

}  // namespace

TEST_F(VoxelHealthLinks, SmallHitsAddUpToPiecesThatTheModelWouldNotBreakOneByOne) {
    ASSERT_EQ(model->maxVoxelCount, 24);
    // 24 pieces on 100 health: a piece per 4.17 points.
    Hit(3.0f);
    EXPECT_EQ(Attached(), 24) << "less than a piece's worth breaks nothing yet";
    Hit(3.0f);
    EXPECT_EQ(Attached(), 23) << "two hits together are worth one piece";
    // Eight hits of 3 have now landed, each worth 0.72 of a piece. If the remainder were dropped
    // whenever a piece broke, every second hit would break one and only 4 would be gone; carrying
    // it gives 5.
    for (int i = 0; i < 6; ++i) Hit(3.0f);
    EXPECT_EQ(Attached(), 24 - 5) << "24 points lost break 5 pieces (5.76), the rest kept for later";
    Hit(50.0f);
    EXPECT_EQ(Attached(), 24 - 17) << "74 points lost: 17 pieces (17.76)";
}

TEST_F(VoxelHealthLinks, HealsBringNoPieceBackAndTheUnitsDeathSendsEveryPieceLeftFlying) {
    Hit(25.0f);
    EXPECT_EQ(Attached(), 18);
    // The loss is summed over drops in health, not read as the distance from full. Otherwise this
    // heal would cancel the first 25 points and the next hit would leave 18 pieces, not 12.
    unit->HealthRegen(25.0f);  // back to full
    Frames(1);
    EXPECT_EQ(Attached(), 18) << "pieces never return";
    Hit(25.0f);
    EXPECT_EQ(Attached(), 12) << "the loss after the heal counts again";
    Hit(1000.0f);
    EXPECT_FALSE(unit->alive);
    EXPECT_EQ(Attached(), 0);
    Run(4.5f);  // the longest flight, bounces, wait, shrink and delay come to about 4 s
    // The search covers the whole world, so it also finds pieces that have left the model's list.
    EXPECT_TRUE(world->FindObjectsOfType<VoxelPart>().empty()) << "every piece flew off and went";
}

/*
 * Checks how long the visual effects last, how they are placed and how they leave. A test spawns
 * an effect through the spawner or the pool, or builds an object with the component on it, then
 * steps the world and reads scale, angles, position or colour. Values such as size or life are
 * written right after creation, before the first frame uses them. Time limits are tested from both
 * sides: still there shortly before, gone shortly after. Pooled effects are followed by pointer,
 * and objects that get destroyed by handle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/CameraManager.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/LightningEffect.h"
#include "weapons/Rotator.h"
#include "weapons/SelfDestroy.h"
#include "weapons/ShadowPosSetter.h"
#include "weapons/ShockWaveParticle.h"

using weaponstest::WeaponsTestWorld;

namespace {

// glm takes w first, so this is the identity rotation.
const glm::quat kNoTurn(1, 0, 0, 0);

class Effects : public WeaponsTestWorld {
protected:
    // True while the effect is out of the pool and active, so false means it has gone back. A null
    // pointer also gives false.
    bool Pooled(const engine::Component* effect) const {
        return effect && engine::Pool::Get().IsSpawned(&effect->gameObject()) && effect->gameObject().activeSelf();
    }
};

}  // namespace

TEST_F(Effects, AGrowingShockWaveReachesItsSizeInAFifteenthOfASecondAndLeavesDurationLater) {
    spawner->ShockWaveParticle_Growing_Spawn(content::kShockWaveTemplate, glm::vec3(0.0f), kNoTurn);
    ShockWaveParticle* wave = LastTaken<ShockWaveParticle>();
    ASSERT_NE(wave, nullptr);
    wave->size = 2.0f;
    wave->duration = 0.5f;
    EXPECT_FLOAT_EQ(wave->transform().localScale().x, 0.0f);
    // A fifteenth of a second is 4 frames at 60 a second: 3 frames stop part way, and 6 are past
    // the end.
    Frames(3);
    const float part = wave->transform().localScale().x;
    EXPECT_GT(part, 0.0f);
    EXPECT_LT(part, 2.0f);
    Frames(3);
    EXPECT_EQ(wave->transform().localScale(), glm::vec3(2.0f));
    // Six frames have passed, about two of them at full size. This makes roughly 0.43 s of the 0.5
    // s duration, and the next run takes it to about 0.58 s.
    Run(0.4f);
    EXPECT_TRUE(Pooled(wave));
    Run(0.15f);
    EXPECT_FALSE(Pooled(wave)) << "back in the pool half a second after full size";

    // The fixed-size wave stands at full size at once.
    spawner->ShockWaveParticleSpawn(content::kShockWaveTemplate, glm::vec3(0.0f), kNoTurn);
    ShockWaveParticle* fixed = LastTaken<ShockWaveParticle>();
    // Measured against the wave's own `size`, so the check holds whatever size it carries.
    EXPECT_EQ(fixed->transform().localScale(), glm::vec3(fixed->size));
}

TEST_F(Effects, ALightningBoltStretchesToItsTargetAndABoltWithoutOneGoesBackAtOnce) {
    engine::GameObject* target = world->CreateObject("Target");
    target->transform().SetPosition({5.0f, 1.0f, 0.0f});
    spawner->Lighting_Effect_Spawn(content::kLightningTemplate, {1.0f, 1.0f, 0.0f}, kNoTurn, &target->transform());
    LightningEffect* bolt = LastTaken<LightningEffect>();
    ASSERT_NE(bolt, nullptr);
    // The target is 4 units away and 16.25 is 4² + 0.5², so the scale is about 2.016. The
    // tolerance is tight enough to tell this from a plain half of the distance, 2.
    EXPECT_NEAR(bolt->transform().localScale().x, 0.5f * std::sqrt(16.25f), 1e-4f);
    EXPECT_FLOAT_EQ(bolt->transform().localScale().y, 1.0f);
    EXPECT_NEAR(glm::dot(bolt->transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
    Run(0.35f);
    EXPECT_TRUE(Pooled(bolt));
    Run(0.1f);
    EXPECT_FALSE(Pooled(bolt));

    spawner->Lighting_Effect_Spawn(content::kLightningTemplate, {1.0f, 1.0f, 0.0f}, kNoTurn, nullptr);
    // Counted with no frame in between, so the bolt must go back within the spawn call itself. The
    // first bolt has already returned and does not count.
    EXPECT_EQ(LiveCount<LightningEffect>(), 0) << "a bolt with no target must not stay on the field";
}

TEST_F(Effects, AHitParticleReturnsOneSecondAfterItStartsPlaying) {
    spawner->HitParticleSpawn(content::kHitParticleTemplate, glm::vec3(0.0f), kNoTurn);
    BulletExplosionParticle* particle = LastTaken<BulletExplosionParticle>();
    ASSERT_NE(particle, nullptr);
    Run(0.95f);
    EXPECT_TRUE(Pooled(particle));
    Run(0.1f);
    EXPECT_FALSE(Pooled(particle));
}

TEST_F(Effects, ARotatorTurnsTenDegreesInAFrameAndItsListedPiecesTurnBack) {
    engine::GameObject* wheel = world->CreateObject("Wheel");
    engine::GameObject* piece = world->CreateObject("Piece", &wheel->transform());
    auto* rotator = wheel->AddComponent<Rotator>();
    // Being a child only carries the piece round with the wheel; being listed is what makes it
    // turn back.
    rotator->posListTR.emplace_back(&piece->transform());
    Frames(1);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 10.0f, 1e-3f);
    // Local -10 degrees, read in the range 0 to 360. Added to the wheel's 10 it leaves no turn in
    // the world.
    EXPECT_NEAR(piece->transform().localEulerAngles().z, 350.0f, 1e-3f);
    EXPECT_NEAR(piece->transform().eulerAngles().z, 0.0f, 1e-3f) << "the piece keeps its look in the world";
}

TEST_F(Effects, AShadowLiesAgainstTheLightByTwiceItsParentsHeightAndLeavesWithItsParent) {
    engine::GameObject* light = world->CreateObject("Light");
    light->transform().SetRotation(engine::mathf::LookRotation({0.5f, 0.5f, 0.707f}));
    world->CreateObject("Cameras")->AddComponent<CameraManager>()->directionLightTR = &light->transform();
    engine::GameObject* piece = world->CreateObject("Piece");
    piece->transform().SetPosition({1.0f, 2.0f, -3.0f});

    engine::GameObject* taken = engine::Pool::Get().Spawn(spawner->shadowTR, piece->transform().position());
    ASSERT_NE(taken, nullptr);
    auto* shadow = taken->GetComponent<ShadowPosSetter>();
    // Must be set before the position is worked out, which starts from the parent's place.
    shadow->parentTR = &piece->transform();
    shadow->FirstPosCalculate();
    const glm::vec3 at = shadow->transform().position();
    // The parent is at height 3 (z = -3) and the light's x and y are 0.5 each: 0.5 x 2 x (3 -
    // 0.05) = 2.95, against the light in x and up in y here.
    EXPECT_NEAR(at.x, 1.0f - 2.95f, 2e-3f);
    EXPECT_NEAR(at.y, 2.0f + 2.95f, 2e-3f);
    EXPECT_NEAR(at.z, 0.0f, 1e-5f);
    EXPECT_TRUE(shadow->shadowSprite->enabled());
    EXPECT_EQ(shadow->transform().parent(), &piece->transform());

    // Tracking: detached from the piece, it follows it after every update.
    shadow->transform().SetParent(nullptr, true);
    // With the parent link cut, only tracking can move the shadow. It also keeps the shadow from
    // being destroyed along with the piece.
    shadow->shadowPosCalculateActive = true;
    piece->transform().SetPosition({0.0f, 0.0f, -1.05f});
    Frames(1);
    // The same sum at height 1.05: 0 - 0.5 x 2 x (1.05 - 0.05) = -1.
    EXPECT_NEAR(shadow->transform().position().x, -1.0f, 2e-3f);
    world->Destroy(piece);
    Frames(2);
    EXPECT_FALSE(Pooled(shadow)) << "a tracking shadow whose parent is gone goes back to the pool";
    EXPECT_FALSE(shadow->gameObject().IsDestroyed());
}

TEST_F(Effects, ASelfDestroyFadesAfterItsLifeInABattleAndGoesAtOnceOutsideOne) {
    auto marked = [&](bool battle) {
        Globals::gameActive2 = battle;
        engine::GameObject* shadow = world->CreateObject("Shadow");
        shadow->AddComponent<engine::ShapeRenderer>()->color = {0.0f, 0.0f, 0.0f, 0.8f};
        shadow->AddComponent<SelfDestroy>()->lifeTime = 0.5f;
        // A handle turns false once its object is destroyed, where a raw pointer would dangle.
        return engine::Handle<engine::GameObject>(shadow);
    };
    engine::Handle<engine::GameObject> outside = marked(false);
    Frames(1);
    EXPECT_FALSE(outside) << "no battle running: destroyed without a fade";

    engine::Handle<engine::GameObject> inside = marked(true);
    Run(0.5f);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->GetComponent<engine::ShapeRenderer>()->color.a, 0.8f, 0.02f);
    // Half a second into a one-second fade: 0.8 x 0.5 = 0.4. The next run ends at 1.55 s, past the
    // life and fade of 1.5 s.
    Run(0.5f);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->GetComponent<engine::ShapeRenderer>()->color.a, 0.4f, 0.03f) << "half way through the fade";
    Run(0.55f);
    EXPECT_FALSE(inside);

    // The level end cuts the life short; a destroyed component is never called again.
    engine::Handle<engine::GameObject> cut = marked(true);
    // Far longer than the test runs, so only the level end can remove this one.
    cut->GetComponent<SelfDestroy>()->lifeTime = 100.0f;
    Frames(1);
    GameEventSystem::RPG_End.Raise();
    Run(1.1f);
    EXPECT_FALSE(cut);
    // Raised again with the object gone: a subscription left behind would call into a destroyed
    // component here.
    GameEventSystem::RPG_End.Raise();
}

/*
 * Gives a voxel piece its shadow and, once the piece is broken off, plays its whole end as one
 * routine. Explosion releases the shadow, changes the look and starts Flight, which runs the arc,
 * the bounces, a wait and the shrink in turn, one step a frame. The pieces share one random
 * generator that is reseeded at a game reset, so adding or reordering draws changes the motion of
 * the pieces that follow.
 */
#include "weapons/VoxelPart.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/ShadowPosSetter.h"

namespace {
/// Flying pieces draw from a stream of their own, so breaking a model never shifts the game's
/// own draws (spawns, shop rolls, critical hits) that follow.
constexpr uint64_t kDebrisSeed = 4141;
engine::Random& DebrisRandom() {
    static engine::Random random(kDebrisSeed);
    return random;
}
const engine::ProcessReset kResetDebris("voxel debris random", [] { DebrisRandom().Seed(kDebrisSeed); },
                                        engine::ResetStage::Game);

/// The counter after one frame at `rate` per second, kept within [0, 1].
float Advance(float progress, float rate, float deltaTime) {
    // The upper clamp ends each loop at exactly 1, so the last Hop of a flight lands on its target
    // instead of beyond it.
    return std::clamp(progress + rate * deltaTime, 0.0f, 1.0f);
}
/// `from` to `to` at `progress`, lifted by `height` x sin(pi x progress) toward -z.
glm::vec3 Hop(const glm::vec3& from, const glm::vec3& to, float progress, float height) {
    // From z 0 to z -0.06 with height 1, the midpoint is -0.03 - 1 = -1.03; at progress 0 and 1
    // the sine term vanishes.
    glm::vec3 at = glm::mix(from, to, progress);
    at.z -= height * std::sin(glm::pi<float>() * progress);
    return at;
}
}  // namespace

void VoxelPart::StartSpesific(float shadowSize) {
    if (BulletSpawnManager* spawner = BulletSpawnManager::Need("VoxelPart.StartSpesific"))
        spawner->ShadowSpawn(&transform(), this, transform().position(), transform().rotation(), shadowSize);
}

void VoxelPart::Explosion(glm::vec2 explosionForce, const engine::Material& grayMat) {
    if (engine::Transform* shadow = shadowTR.Get()) {
        shadow->SetParent(nullptr, true);
        if (auto* setter = shadow->gameObject().GetComponent<ShadowPosSetter>()) setter->shadowPosCalculateActive = true;
    }
    if (auto* look = gameObject().GetComponent<engine::ShapeRenderer>()) look->SetMaterial(grayMat);
    StartRoutine(Flight(explosionForce));
}

void VoxelPart::Spin(const glm::vec3& spin) {
    transform().Rotate(spin * world().deltaTime() * kSpinDegrees, false);
}

engine::Routine VoxelPart::Flight(glm::vec2 force) {
    engine::Random& random = DebrisRandom();
    engine::Transform& self = transform();
    const glm::vec3 spin{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    const glm::vec3 start = self.position();
    // The parent's position has to be read before the detach below, which leaves no parent to
    // measure from. Dropping z keeps the push level, so only Hop lifts the piece.
    glm::vec3 away = self.parent() ? start - self.parent()->position() : glm::vec3(0.0f);
    away.z = 0.0f;
    const glm::vec3 direction = engine::mathf::Normalized(away);
    self.SetParent(nullptr, true);
    // With force.x at 3 the piece lands 3 to 6 units out.
    glm::vec3 target = start + direction * force.x * random.Range(1.0f, 2.0f);
    target.z = kLandingZ;
    float progress = 0.0f;
    float speed = 1.0f;
    const float speedFactor = 0.5f + random.Range(-0.2f, 0.2f);
    const float posY_Factor = force.y + random.Range(-0.4f, 0.4f);
    co_await engine::WaitForSeconds(random.Range(0.0f, 0.2f));

    while (progress < 1.0f) {
        progress = Advance(progress, kSpeedy * speed, world().deltaTime());
        // The cosine makes the piece fast at both ends and slow at the top: with speedFactor 0.5
        // the value is 1 at take-off and landing and 0.5 halfway.
        speed = speedFactor * std::abs(std::cos(glm::pi<float>() * progress)) + 0.5f;
        self.SetPosition(Hop(start, target, progress, posY_Factor));
        Spin(spin);
        co_await engine::NextFrame{};
    }

    for (int i = 1; i <= kBounces; ++i) {
        const glm::vec3 bounceStart = self.position();
        const glm::vec3 bounceTarget = bounceStart + direction * force.x * random.Range(0.5f, 1.0f);
        // The first flight leaves speed at speedFactor + 0.5, between 0.8 and 1.2, so the rate is
        // at least 0.8 x 2 - 0.4 = 1.2 and stays positive. With speed 1 and no random part the
        // three bounces run at 2, 3 and 4, while their heights fall to a half, a third and a
        // quarter.
        const float bounceRate = speed * float(i + 1) + random.Range(-0.4f, 0.4f);
        const float divisor = float(i + 1);
        progress = 0.0f;
        while (progress < 1.0f) {
            progress = Advance(progress, kSpeedy * bounceRate, world().deltaTime());
            self.SetPosition(Hop(bounceStart, bounceTarget, progress, posY_Factor / divisor));
            Spin(spin);
            co_await engine::NextFrame{};
        }
    }

    const float destroyTime = random.Range(0.0f, 0.5f);
    co_await engine::WaitForSeconds(destroyTime);

    // The shadow goes back to the pool rather than being destroyed with the piece, and it leaves
    // before the shrink begins.
    if (engine::Transform* shadow = shadowTR.Get()) engine::Pool::Get().Despawn(&shadow->gameObject());
    const glm::vec3 startScale = self.localScale();
    progress = 0.0f;
    while (progress < 1.0f) {
        progress = Advance(progress, kShrinkSpeed, world().deltaTime());
        self.SetLocalScale(glm::mix(startScale, glm::vec3(0.0f), progress));
        co_await engine::NextFrame{};
    }
    // The earlier wait is reused as the destroy delay; by now the scale is zero, so nothing shows
    // meanwhile.
    world().Destroy(&gameObject(), destroyTime);
}

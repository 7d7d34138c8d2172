// Test balls of every ball-flight class, their particles and a fire area, for the volley-gun and
// ball-flight tests.

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/weapons/VolleyTestWorld.h"
#include "weapons/AxeBallProjectile.h"
#include "weapons/BombProjectile.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/CannonBallProjectile.h"
#include "weapons/FireArea.h"
#include "weapons/FireBallProjectile.h"

namespace {

using namespace volleytest;

// Builds the part that all test balls share on an object the caller has already created. The body
// is kinematic and without gravity, so the physics step does not pull the ball off the path its
// own code sets.
template <class T>
T* TestBall(engine::World& world, engine::GameObject* root) {
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* collider = root->AddComponent<engine::SphereCollider>();
    collider->radius = 0.1f;
    collider->isTrigger = true;
    auto* ball = root->AddComponent<T>();
    // The components are handed over directly, so both must be added before these assignments.
    ball->_rigidBody = body;
    ball->_collider = collider;
    // It differs from the 10 that MakeVolleyGun sets on the gun, so a test can tell which of the
    // two damages a hit used.
    ball->damage = 1.0f;  // the template's own damage
    ball->hitParticleTR = kHitParticle;
    return ball;
}

// The lambda captures the two pointers and not the text, so both arguments must outlive the
// registration; the constants and literals passed below do.
template <class T>
void RegisterBall(const char* name, const char* blast) {
    engine::Templates::Register(name, [name, blast](engine::World& world) {
        engine::GameObject* root = world.CreateObject(name);
        T* ball = TestBall<T>(world, root);
        // For a T outside BallFamilyProjectile this branch is discarded at compile time, so T
        // needs no such member and `blast` goes unused.
        if constexpr (std::is_base_of_v<BallFamilyProjectile, T>) ball->explosionParticleTR = blast;
        // An exact type match: a class derived from FireBallProjectile would get no fire area.
        if constexpr (std::is_same_v<T, FireBallProjectile>) ball->fireAreaTR = kFireArea;
        return root;
    });
}

void RegisterParticle(const char* name) {
    engine::Templates::Register(name, [name](engine::World& world) {
        engine::GameObject* root = world.CreateObject(name);
        root->AddComponent<BulletExplosionParticle>();
        return root;
    });
}

const engine::Registration kRegister([] {
    RegisterBall<CannonBallProjectile>(kCannonBall, "");
    RegisterBall<FireBallProjectile>(kFireBall, "");
    RegisterBall<BombProjectile>(kBomb, kBlastParticle);
    RegisterBall<AxeBallProjectile>(kAxeBall, kBlastParticle);
    RegisterBall<BombProjectile>(kBombWithoutBlast, "");
    RegisterParticle(kHitParticle);
    RegisterParticle(kBlastParticle);
    engine::Templates::Register(kFireArea, [](engine::World& world) {
        engine::GameObject* root = world.CreateObject(kFireArea);
        auto* trigger = root->AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        root->AddComponent<FireArea>()->_damage = 10.0f;
        return root;
    });
});

}  // namespace

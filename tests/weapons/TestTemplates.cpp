// Templates the weapon tests shoot: a bolt of the direct-flight family with or without contact
// hits, and an object without a projectile.

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/weapons/WeaponsTestWorld.h"

namespace {

// Builds the whole bolt in code: a trigger sphere on the root and a second one on a child for the
// explosion. The two templates differ only in name and in `contact`.
engine::GameObject* BuildBolt(engine::World& world, const char* name, bool contact) {
    engine::GameObject* root = world.CreateObject(name);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so forces and falling don't disturb the path that the flight
    // code sets.
    body->isKinematic = true;
    body->useGravity = false;
    auto* collider = root->AddComponent<engine::SphereCollider>();
    collider->radius = 0.3f;
    collider->isTrigger = true;
    engine::GameObject* blast = world.CreateObject("Explosion", &root->transform());
    auto* sphere = blast->AddComponent<engine::SphereCollider>();
    // The blast sphere starts with no extent.
    sphere->radius = 0.0f;
    sphere->isTrigger = true;
    auto* bolt = root->AddComponent<DirectFlightProjectile>();
    bolt->bulletCollisionDetect = contact;
    // The component's references are wired by hand here, to the parts created above.
    bolt->_rigidBody = body;
    bolt->_collider = collider;
    bolt->expCollider = sphere;
    bolt->damage = 3.0f;  // the template's own damage
    return root;
}

// Handed over during static initialisation, so the tests need no set-up call and refer to
// templates by name alone.
const engine::Registration kRegister([] {
    engine::Templates::Register(weaponstest::kBolt,
                                [](engine::World& world) { return BuildBolt(world, weaponstest::kBolt, false); });
    engine::Templates::Register(weaponstest::kContactBolt, [](engine::World& world) {
        return BuildBolt(world, weaponstest::kContactBolt, true);
    });
    // A bare object with no Projectile, which is what the spawn service test needs to provoke its
    // missing component error.
    engine::Templates::Register(weaponstest::kNotAProjectile,
                                [](engine::World& world) { return world.CreateObject(weaponstest::kNotAProjectile); });
});

}  // namespace

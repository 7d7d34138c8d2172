#pragma once
// Set-up of the volley-gun and ball-flight tests: the weapon fixture with a base whose range
// anchor sits at the origin, a spawn service that records every ball-flight launch before it
// launches, and test balls of each ball-flight class (template damage 1, a hit particle, the
// family's explosion particle and the fire ball's fire area, each with a name of its own).

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "weapons/VolleyGun.h"

namespace volleytest {

inline constexpr const char* kCannonBall = "test.volley.CannonBall";
inline constexpr const char* kFireBall = "test.volley.FireBall";
inline constexpr const char* kBomb = "test.volley.Bomb";
inline constexpr const char* kAxeBall = "test.volley.AxeBall";
/// A bomb whose template names a hit particle and no explosion particle.
inline constexpr const char* kBombWithoutBlast = "test.volley.BombWithoutBlast";
inline constexpr const char* kHitParticle = "test.volley.HitParticle";
inline constexpr const char* kBlastParticle = "test.volley.BlastParticle";
inline constexpr const char* kFireArea = "test.volley.FireArea";

/// One ball-flight launch as the spawn service was asked for it.
struct BallLaunch {
    std::string operation;
    glm::vec3 placedAt, attackPos;
    glm::quat rot;
    engine::Transform* target;
    float speed, rotSpeed, dmg, attackRange, explosionRadius, curveFactor, damageFactor;
    bool ice;
};

class RecordingSpawner : public BulletSpawnManager {
public:
    std::vector<BallLaunch> launches;

    void SpawnCannon(GunSystem* gun, const Template& tr, glm::vec3 first, glm::vec3 pos, glm::quat rot,
                     Transform* target, float speed, float rotSpeed, float dmg, float range, float radius, float curve,
                     float factor) override {
        launches.push_back({"SpawnCannon", first, pos, rot, target, speed, rotSpeed, dmg, range, radius, curve, factor,
                            false});
        BulletSpawnManager::SpawnCannon(gun, tr, first, pos, rot, target, speed, rotSpeed, dmg, range, radius, curve,
                                        factor);
    }
    void SpawnSapan(GunSystem* gun, const Template& tr, glm::vec3 first, glm::vec3 pos, glm::quat rot,
                    Transform* target, float speed, float rotSpeed, float dmg, float range, float curve, float radius,
                    float factor) override {
        launches.push_back({"SpawnSapan", first, pos, rot, target, speed, rotSpeed, dmg, range, radius, curve, factor,
                            false});
        BulletSpawnManager::SpawnSapan(gun, tr, first, pos, rot, target, speed, rotSpeed, dmg, range, curve, radius,
                                       factor);
    }
    void SpawnCannonTriple(GunSystem* gun, const Template& tr, glm::vec3 first, glm::vec3 pos, glm::quat rot,
                           Transform* target, float speed, float rotSpeed, float dmg, float range, float curve,
                           float radius, float factor) override {
        launches.push_back({"SpawnCannonTriple", first, pos, rot, target, speed, rotSpeed, dmg, range, radius, curve,
                            factor, false});
        BulletSpawnManager::SpawnCannonTriple(gun, tr, first, pos, rot, target, speed, rotSpeed, dmg, range, curve,
                                              radius, factor);
    }
    void SpawnCatapult(GunSystem* gun, const Template& tr, glm::vec3 first, glm::vec3 pos, glm::quat rot,
                       Transform* target, float speed, float rotSpeed, float dmg, float range, float radius,
                       float curve, float factor, bool ice) override {
        launches.push_back({"SpawnCatapult", first, pos, rot, target, speed, rotSpeed, dmg, range, radius, curve,
                            factor, ice});
        BulletSpawnManager::SpawnCatapult(gun, tr, first, pos, rot, target, speed, rotSpeed, dmg, range, radius, curve,
                                          factor, ice);
    }
};

class VolleyTestWorld : public weaponstest::WeaponsTestWorld {
protected:
    void SetUp() override {
        WeaponsTestWorld::SetUp();
        world->Destroy(&spawner->gameObject());  // replaced by the recording one
        recorder = world->CreateObject("RecordingSpawnService")->AddComponent<RecordingSpawner>();
        content::UseEffectTemplates(*recorder);
        spawner = recorder;
        MakeBase();
        anchor = world->CreateObject("GunRangeStart");
        base->gunRangeStartPosTR = &anchor->transform();
        Frames(1);
    }

    /// A volley gun of class G at `position` firing `projectile`, with `passBy` pass-by points
    /// at (1, i, 0) from the gun, a rectangle of 4 x 4 before the range factor and speed 2 over a
    /// range of 4.
    template <class G>
    G* MakeVolleyGun(glm::vec3 position = glm::vec3(0.0f), int passBy = 1, const char* projectile = kCannonBall) {
        engine::GameObject* object = world->CreateObject("VolleyGun");
        object->transform().SetPosition(position);
        auto* gun = object->AddComponent<G>();
        gun->projectileSpawnPosTR = &object->transform();
        for (int i = 0; i < passBy; ++i) {
            engine::GameObject* point = world->CreateObject("PassBy" + std::to_string(i), &object->transform());
            point->transform().SetPosition(position + glm::vec3(1.0f, float(i), 0.0f));
            gun->projectileSpawnPosListTR.emplace_back(&point->transform());
        }
        gun->projectileTR = projectile;
        gun->prjectileDamage = 10.0f;
        gun->attackRange = 4.0f;
        gun->projectileSpeed = 2.0f;
        gun->attackRange_X = 4.0f;
        gun->attackRange_Y = 4.0f;
        return gun;
    }

    /// Pooled objects handed out and not taken back whose object is named `name`.
    int LiveNamed(const std::string& name) const {
        int count = 0;
        for (engine::GameObject* object : world->Objects())
            if (engine::Pool::Get().IsSpawned(object) && object->name() == name) ++count;
        return count;
    }

    RecordingSpawner* recorder = nullptr;
    engine::GameObject* anchor = nullptr;
};

}  // namespace volleytest

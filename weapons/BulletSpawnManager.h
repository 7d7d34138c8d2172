#pragma once
// The spawn service of every short-lived object (declared with what the battle units call; the
// pooled effects and texts come with the weapons work). Virtual so tests can observe the calls.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Registry.h"
#include "flow/Singleton.h"

class BulletSpawnManager : public Singleton<BulletSpawnManager> {
public:
    /// A death particle at `pos` for `_time` seconds.
    virtual void DeadParticle(glm::vec3 pos, float _time) {}
    /// A snow storm at `pos` for `_time` seconds (a frozen enemy).
    virtual void SpawnSnow(glm::vec3 pos, float _time) {}
    /// A floating damage number of `damageValue` at `pos`.
    virtual void DamagePointSpawn(glm::vec3 pos, int damageValue, bool criticalActive, bool isEnemy) {}
    /// The floating "Lvl N" text of a board merge at `pos` in `_color`.
    virtual void MergeLevelPointSpawn(glm::vec3 pos, std::string pointValue, glm::vec4 _color) {}
    /// A hit effect from template `hitParticleTR` at `pos`.
    virtual void HitParticleSpawn(const engine::Template& hitParticleTR, glm::vec3 pos, glm::quat rot) {}
    /// A heal particle at `pos` for `_time` seconds.
    virtual void HealthParticle(glm::vec3 pos, float _time) {}
    /// Floating boost labels at `pos`.
    virtual void PointSpawnExtraHealth(glm::vec3 pos, const std::string& text, glm::vec4 color) {}
    virtual void PointSpawnExtraDamage(glm::vec3 pos, const std::string& text, glm::vec4 color) {}
    virtual void PointSpawnExtraAttackSpeed(glm::vec3 pos, const std::string& text, glm::vec4 color) {}
};

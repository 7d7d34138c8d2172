#include "board/CrushingStone.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "board/SpawnersData.h"
#include "board/StrikeTally.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"

namespace {

constexpr float kDropRate = 2.0f;        // drop progress per second (0.5 s)
constexpr float kMoveSpeed = 1.0f;       // roll speed before the speed factor, units per second
constexpr float kSpinSpeed = 400.0f;     // degrees per second
constexpr float kFirstHopLevel = 1.5f;   // hop speed of the first hop; each hop adds 0.5
constexpr float kLastHopLevel = 4.0f;    // hops while the hop level is at most this
constexpr float kHopHeight = 0.15f;      // raise per frame at a hop's start, before the hop level
constexpr float kFirstSpeedFactor = 2.0f;
constexpr float kSpeedGain = 1.0f;       // speed factor gained per second
constexpr float kMaxSpeedFactor = 6.0f;
constexpr float kGoalJitter = 1.0f;      // the goal's x lies up to this far either side of the target
constexpr float kArrivedDistance = 0.1f;

engine::Transform* Anchor(engine::Handle<engine::Transform> PlayerManager::*field, const char* what) {
    PlayerManager* registry = PlayerManager::Need("CrushingStone.GoEnemy");
    return registry ? engine::Need(registry->*field, "CrushingStone.GoEnemy", what) : nullptr;
}

}  // namespace

void CrushingStone::GoEnemy(int attackDamage) {
    _damage = attackDamage;
    (iceActive ? StrikeTally::iceBlocks : StrikeTally::stones) += 1;
    StartRoutine(DropAndRoll());
}

engine::Routine CrushingStone::DropAndRoll() {
    const glm::vec3 here = transform().position();
    const glm::vec2 start(here.x, here.y);
    const engine::Transform* drop = Anchor(&PlayerManager::crushingDropPosTR, "crushingDropPosTR");
    const glm::vec2 end(start.x, drop ? drop->position().y : start.y);
    float c = 0.0f;
    while (true) {
        c = engine::mathf::Clamp01(c + kDropRate * world().deltaTime());
        // Starts slow and ends fast, as a falling stone.
        const float eased = engine::mathf::Clamp01(1.0f - std::cos(c * engine::mathf::kPi * 0.5f));
        transform().SetPosition(glm::vec3(engine::mathf::Lerp(start, end, eased), 0.0f));
        if (c >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    co_await Roll();
}

engine::Routine CrushingStone::Roll() {
    const engine::Transform* target = Anchor(&PlayerManager::crushingTargetTR, "crushingTargetTR");
    glm::vec3 p = transform().position();
    // Without a target the goal is the stone itself, so it ends at once.
    const glm::vec2 goal = target ? glm::vec2(target->position().x + world().random().Range(-kGoalJitter, kGoalJitter),
                                              target->position().y)
                                  : glm::vec2(p.x, p.y);
    float hopPhase = 0.0f;
    float hopLevel = kFirstHopLevel;
    float speedFactor = kFirstSpeedFactor;
    while (true) {
        // A goal that lies left of the stone ends the roll at once.
        if (goal.x - transform().position().x <= kArrivedDistance) {
            Finish();
            co_return;
        }
        const float dt = world().deltaTime();
        hopPhase += hopLevel * dt;
        speedFactor = std::clamp(speedFactor + kSpeedGain * dt, 0.0f, kMaxSpeedFactor);
        if (hopPhase < 0.0f) {
            hopPhase = 0.0f;
        } else if (hopPhase >= 1.0f) {
            hopPhase = 0.0f;
            hopLevel += 0.5f;  // one hop done: the next is faster and lower
        }
        const glm::vec2 moved = engine::mathf::MoveTowards(glm::vec2(p.x, p.y), goal, speedFactor * kMoveSpeed * dt);
        p = glm::vec3(moved, 0.0f);
        // The raise stays in p, so the raises add up to one hop per cycle of the phase.
        if (hopLevel <= kLastHopLevel) p.y += std::cos(engine::mathf::kPi * hopPhase) * kHopHeight / hopLevel;
        transform().SetPosition(p);
        if (engine::Transform* spin = rotateTR.Get()) spin->Rotate({0.0f, 0.0f, -kSpinSpeed * dt});
        co_await engine::NextFrame{};
    }
}

void CrushingStone::Finish() {
    if (PlayerManager* registry = PlayerManager::Instance)
        std::erase_if(registry->crushingStoneList,
                      [this](const engine::Handle<CrushingStone>& entry) { return !entry || entry.Get() == this; });
    world().Destroy(&gameObject());
}

void CrushingStone::OnTriggerEnter2D(engine::Collider2D& other) {
    Enemy* enemy = other.GetComponent<Enemy>();
    if (!enemy || !enemy->hitCrusherActive) return;
    if (iceActive) {
        const PlayerManager* registry = PlayerManager::Instance;
        const SpawnersData* data = registry ? registry->_spawnersData : nullptr;
        if (!data) return;
        if (const WeaponSpawnerStruct* row = LevelRow(data->snowFlake, itemLevel, "snowFlake")) {
            enemy->IcedEnemy(row->icedTime);
            StrikeTally::hits += 1;
        }
        return;
    }
    const bool wasAlive = enemy->enemyAlive;
    enemy->CrusherPushEnemy(&transform(), _damage);
    StrikeTally::hits += 1;
    if (wasAlive && !enemy->enemyAlive) StrikeTally::kills += 1;
}

/*
 * Runs one wave of enemies: builds the queue of regular enemies, releases them one at a time and,
 * in the last chapters, adds a boss with its minions. The start event stops whatever is still
 * running, rebuilds the queue and starts the main routine, which launches the boss routine
 * alongside itself; that one in turn launches the minions. The routines share the rotation over
 * spawn points and a few progress fields from which SpawningDone judges whether more is to come.
 * Each stage ends by asking whether the wave is over, because the last enemy may leave the field
 * before its stage finishes.
 */
#include "units/EnemySpawners.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "flow/Saturating.h"
#include "units/AIHealthController.h"
#include "units/AIMoving.h"
#include "units/BattleGate.h"
#include "units/EnemiesSettings.h"
#include "units/Enemy.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/SpawnPoint.h"

namespace {

// One counter is kept per level: stored level 3 uses "attemptcount3".
std::string AttemptKey() {
    return "attemptcount" + std::to_string(engine::Settings::GetIntInRange("level", 0, 0, LevelManager::kMaxStoredLevel));
}

// Attempts of the current level; a negative stored count is impossible and reads as none.
int StoredAttempts(const std::string& key) {
    return engine::Settings::GetIntInRange(key, 0, 0, std::numeric_limits<int>::max());
}

// Levels beyond the list start over. The second modulo keeps the index non-negative: with 3
// records, level 7 gives 1 and level -1 gives 2. An empty list gives null, which callers must
// handle.
const EnemiesSettings* RecordForLevel(const std::vector<const EnemiesSettings*>& records) {
    if (records.empty()) return nullptr;
    const int count = int(records.size());
    const int index = ((Globals::currentLevelIndex % count) + count) % count;
    return records[size_t(index)];
}

}  // namespace

// Undoes the subscription made in Start, so the event does not call into a destroyed component.
void EnemySpawners::OnDestroy() {
    GameEventSystem::RPG_Start.Remove(this, &EnemySpawners::SpawnStart);
}

void EnemySpawners::Start() {
    engine::CheckRequired(*this, "EnemySpawners", {{"enemySettingsByBoss", enemySettingsByBoss}, {"cam", cam}});
    _enemySpawnCount = 0;
    upgradeCardLevel = 0;
    GameEventSystem::RPG_Start.Add(this, &EnemySpawners::SpawnStart);
    // Readers of the wave count may ask before the first frame is over; the record is chosen
    // again one frame later, as the scene-start sequence does.
    enemySettings = RecordForLevel(enemySettingsList);
    StartRoutine(SceneStart());
}

// Counts the attempt as soon as the scene is up, so a first try already reads as 1 when the health
// factor is computed. The early QueueBuild gives the registry its enemy totals without starting
// any spawning.
engine::Routine EnemySpawners::SceneStart() {
    co_await engine::NextFrame{};
    enemySettings = RecordForLevel(enemySettingsList);
    const std::string key = AttemptKey();
    engine::Settings::SetInt(key, SaturatingAdd(StoredAttempts(key), 1));
    co_await engine::WaitForSeconds(1.0);
    QueueBuild();
}

// Flattens the record into one kind index per enemy. Chapters in the record count from 1,
// chapterLevel from 0: with chapters {1, 3}, counts {5, 8} and chapterLevel 2, the second entry
// matches and adds 8 copies. A missing count adds none. Bosses go in their own list and stay out
// of the totals; BossSequence adds the boss to the current count when it appears.
void EnemySpawners::QueueBuild() {
    enemyIdList.clear();
    bossIdList.clear();
    if (enemySettings) {
        const auto& kinds = enemySettings->enemyList;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const EnemyStruct& kind = kinds[i];
            for (size_t j = 0; j < kind.chapters.size(); ++j) {
                if (kind.chapters[j] != Globals::chapterLevel + 1) continue;
                if (kind.isBoss) {
                    bossIdList.push_back(int(i));
                } else {
                    const int count = j < kind._count.size() ? kind._count[j] : 0;
                    for (int n = 0; n < count; ++n) enemyIdList.push_back(int(i));
                }
            }
        }
    }
    if (PlayerManager* registry = PlayerManager::Need("EnemySpawners.QueueBuild")) {
        registry->totalEnemyCount = int(enemyIdList.size());
        registry->currentEnemyCount = int(enemyIdList.size());
        registry->regularRemovedCount = 0;
        registry->EnemiesCountSet();
    }
}

// Eases the health after repeated tries. With a base of 1.0, a decrease of 0.05 and a step of 3,
// attempt 3 gives 0.95 and attempt 5 gives 0.85; attempt 7 would give 0.75 but stops at the floor
// of 0.8. The floor also holds before the step is reached.
float EnemySpawners::AttemptFactorFor(int attempts) const {
    float f = enemyHealthFactor;
    const int step = enemySettings ? enemySettings->healthFactorActivatorStep : 1;
    if (attempts >= step) f = enemyHealthFactor - enemyHealth_DecreaseValue * float(attempts - step + 1);
    return std::max(f, 0.8f);
}

float EnemySpawners::AttemptFactor() const { return AttemptFactorFor(StoredAttempts(AttemptKey())); }

// Only the level part is capped. With a level factor of 0.1 and a chapter factor of 0.2, level 5
// in chapterLevel 2 gives 1.5 * 1.4 = 2.1; at level 20 the first part would be 3.0 and is cut to
// 2.2.
float EnemySpawners::BossFactor() const {
    const float level = std::clamp(enemyHealth_LevelFactor * float(Globals::currentLevelIndex) + 1.0f, 0.0f, 2.2f);
    return level * (enemyHealth_ChapterFactor * float(Globals::chapterLevel) + 1.0f);
}

// StopSpawning must come first, since it clears the progress fields set below. These are filled
// before the routine starts, so SpawningDone answers correctly during the initial wait.
void EnemySpawners::SpawnStart() {
    StopSpawning();
    QueueBuild();
    queueLeft_ = int(enemyIdList.size());
    // With a chapterCount of 5 the boss comes from chapterLevel 4 on.
    bossDue_ = enemySettings && Globals::chapterLevel >= enemySettings->chapterCount - 1 && !bossIdList.empty();
    batchesBegun_ = 0;
    batchRunning_ = false;
    bossSpawned_.Reset();
    spawning_ = StartRoutine(Spawning());
}

bool EnemySpawners::BossInBattle() const {
    // A boss that died or reached the wall has left the registry's list by the time the
    // registry asks whether the wave is over.
    const Enemy* boss = bossSpawned_.Get();
    const PlayerManager* registry = PlayerManager::Need("EnemySpawners.BossInBattle");
    if (!boss || !registry) return false;
    return std::any_of(registry->enemyList.begin(), registry->enemyList.end(),
                       [boss](const engine::Handle<Enemy>& entry) { return entry.Get() == boss; });
}

// The last line covers the pause between the two minion batches: the wave stays open only while
// the boss is still fighting, because its death cancels the second batch.
bool EnemySpawners::SpawningDone() const {
    if (queueLeft_ > 0 || bossDue_ || batchRunning_) return false;
    return !(minions_.Running() && batchesBegun_ < 2 && Globals::bossActive && BossInBattle());
}

// A stopped routine can no longer clear its own progress fields, so they are cleared here; a
// leftover batchRunning_ would keep SpawningDone false. Enemies already on the field stay.
void EnemySpawners::StopSpawning() {
    StopRoutine(spawning_);
    StopRoutine(boss_);
    StopRoutine(minions_);
    queueLeft_ = 0;
    bossDue_ = false;
    batchRunning_ = false;
}

// Stale handles are removed first, as a destroyed enemy would otherwise keep the list from being
// empty.
void EnemySpawners::FinishedSpawning() {
    PlayerManager* registry = PlayerManager::Need("EnemySpawners.FinishedSpawning");
    if (!registry || Globals::winFailActive || !SpawningDone()) return;
    std::erase_if(registry->enemyList, [](const engine::Handle<Enemy>& entry) { return !entry; });
    if (!registry->enemyList.empty()) return;
    registry->WaveEndCheck();
}

engine::Transform* EnemySpawners::SpawnPointAt(int index) const {
    if (index < 0 || size_t(index) >= spawnPoint_Tr_List.size()) return nullptr;
    return spawnPoint_Tr_List[size_t(index)].Get();
}

engine::Routine EnemySpawners::Spawning() {
    if (enemyIdList.empty() && !bossDue_) {
        // Nothing comes in this wave: it ends at once rather than never.
        co_await engine::NextFrame{};
        FinishedSpawning();
        co_return;
    }
    co_await engine::WaitForSeconds(1.0);
    while (!Globals::enemySpawnActive) co_await engine::NextFrame{};
    // The boss runs on its own 10-second timer, in parallel with the queue.
    if (bossDue_) boss_ = StartRoutine(BossSequence());
    // Fisher-Yates shuffle: a random entry among the first n moves to slot n - 1, which is then
    // settled.
    for (int n = int(enemyIdList.size()); n >= 2; --n) {
        const int k = world().random().Range(0, n);
        std::swap(enemyIdList[size_t(k)], enemyIdList[size_t(n - 1)]);
    }
    // Each soldier spawner item adds 5 percent, compounded: an attempt factor of 0.9 with 3 items
    // gives about 1.04. The value is fixed here for the whole queue.
    const float factor = AttemptFactor() *
                         std::pow(1.05f, float(SlotsManagement::Need("EnemySpawners.Spawning") ? SlotsManagement::Instance->soldierSpawnerItems.size() : 0));
    currentDifficultFactor = factor;
    engine::Log::Info("healthFactor", factor);
    spawnCount += 1;
    // A copy, because QueueBuild may rewrite enemyIdList while this routine is suspended in the
    // loop.
    const std::vector<int> queue = enemyIdList;
    for (const int kind : queue) {
        while (BattlePaused()) co_await engine::NextFrame{};
        // Lowered before the creation, so an enemy that could not be made does not hold the wave
        // open.
        queueLeft_ -= 1;
        EnemyCreate(kind, factor, false);
        co_await engine::WaitForSeconds(spawnPeriod);
    }
    queueLeft_ = 0;
    FinishedSpawning();
}

// There is no wait between clearing bossDue_ and creating the boss, so no other routine can see
// the wave as finished in between. The closing check matters when the queue ran out earlier and no
// boss came.
engine::Routine EnemySpawners::BossSequence() {
    co_await engine::WaitForSeconds(10.0);
    const float factor = BossFactor();
    bossDue_ = false;
    if (!bossIdList.empty()) {
        bossSpawned_ = EnemyCreate(bossIdList.front(), factor, true);
        if (PlayerManager::Need("EnemySpawners.BossSequence")) PlayerManager::Instance->currentEnemyCount += 1;
        Globals::bossActive = true;
        minions_ = StartRoutine(MinionSequence());
    }
    FinishedSpawning();
}

// Sends up to two batches of four, the second only if the boss is still active after the pause.
// batchRunning_ keeps the wave open during the short gaps inside a batch.
engine::Routine EnemySpawners::MinionSequence() {
    while (Globals::bossActive && batchesBegun_ < 2) {
        batchesBegun_ += 1;
        batchRunning_ = true;
        for (int i = 0; i < 4; ++i) {
            const int count = enemySettingsByBoss ? int(enemySettingsByBoss->enemyList.size()) : 0;
            if (count > 0) {
                MinionCreate(world().random().Range(0, count), AttemptFactor());
                if (PlayerManager::Need("EnemySpawners.MinionSequence")) PlayerManager::Instance->currentEnemyCount += 1;
            }
            co_await engine::WaitForSeconds(0.1);
        }
        batchRunning_ = false;
        // After the second batch nothing more comes: the wave need not wait out the pause.
        if (batchesBegun_ >= 2) break;
        FinishedSpawning();
        co_await engine::WaitForSeconds(10.0);
    }
    batchRunning_ = false;
    // This routine is still executing here, so its handle is dropped before the final check to
    // keep it from counting as running.
    minions_ = engine::RoutineHandle();
    FinishedSpawning();
}

// Callers must pass a valid k. The enemy keeps a pointer to the record, so the record must outlive
// it. Health is a random roll times f: a roll of 110 with f = 0.9 gives 99.
void EnemySpawners::ConfigureCommon(Enemy& enemy, const EnemiesSettings& record, int k, float f, int point) {
    const EnemyStruct& kind = record.enemyList[size_t(k)];
    enemy.enemySettings = &record;
    if (auto* health = enemy.GetComponent<AIHealthController>())
        health->maxHealth = world().random().Range(kind.enemyHealthRange.x, kind.enemyHealthRange.y) * f;
    enemy.attackCooldown = kind._attackCooldown;
    if (enemy.aiMoving) enemy.aiMoving->walkSpeed = kind.moveSpeed;
    enemy.normalMoveSpeed = kind.moveSpeed;
    enemy.spawnPointNO = point;
    if (cam) {
        enemy.cameraPosTR = &cam->transform();
        // Face the camera from the first drawn frame, before the enemy's own update turns it.
        if (engine::Transform* sprites = enemy.enemySpriteParentTR.Get()) sprites->SetRotation(cam->transform().rotation());
    }
    // The lane is found in two steps: the point index picks a spawn marker, whose pointID picks
    // the follow position at the base. If either is missing, the position stays empty.
    enemy.followPosTR.Reset();
    if (engine::Transform* spawn = SpawnPointAt(point)) {
        const SpawnPoint* marker = spawn->gameObject().GetComponent<SpawnPoint>();
        PlayerController* base = PlayerController::Need("EnemySpawners.ConfigureCommon");
        if (marker && base && marker->pointID >= 0 && size_t(marker->pointID) < base->followPosParentList.size())
            enemy.followPosTR = base->followPosParentList[size_t(marker->pointID)];
    }
}

// Returns null if anything needed is missing. The boss takes the spawn point at index 2, so it
// needs at least three points; others take turns, so with 4 points a spawnCount of 6 also gives 2.
Enemy* EnemySpawners::EnemyCreate(int k, float f, bool boss) {
    if (!enemySettings || k < 0 || size_t(k) >= enemySettings->enemyList.size() || spawnPoint_Tr_List.empty())
        return nullptr;
    const int points = int(spawnPoint_Tr_List.size());
    const int p = boss ? 2 : spawnCount % points;
    spawnCount += 1;
    engine::Transform* spawn = SpawnPointAt(p);
    if (!spawn) return nullptr;
    const EnemyStruct& kind = enemySettings->enemyList[size_t(k)];
    const glm::vec3 at = spawn->position();
    engine::GameObject* made = world().Instantiate(kind.enemyPrefab, glm::vec3(at.x, at.y, 0.0f));
    if (!made) return nullptr;
    Enemy* enemy = made->GetComponent<Enemy>();
    if (!enemy) return nullptr;
    ConfigureCommon(*enemy, *enemySettings, k, f, p);
    // Damage follows the wave's factor even for the boss, whose health uses BossFactor.
    enemy->enemyDamage = kind.enemyDamage * currentDifficultFactor;
    if (boss) {
        // Must follow ConfigureCommon, which would overwrite the boss's own position with that of
        // the lane.
        if (PlayerController::Need("EnemySpawners.EnemyCreate")) enemy->followPosTR = PlayerController::Instance->followBossPos;
        enemy->isBoss = true;
        if (PlayerManager::Need("EnemySpawners.EnemyCreate")) PlayerManager::Instance->bossList.emplace_back(enemy);
    }
    if (PlayerManager::Need("EnemySpawners.EnemyCreate")) PlayerManager::Instance->AddEnemyList(enemy);
    return enemy;
}

// Minions share the spawn rotation with the queue but come from the boss record, and their damage
// is not scaled; f affects only health.
Enemy* EnemySpawners::MinionCreate(int k, float f) {
    if (!enemySettingsByBoss || k < 0 || size_t(k) >= enemySettingsByBoss->enemyList.size() || spawnPoint_Tr_List.empty())
        return nullptr;
    const int p = spawnCount % int(spawnPoint_Tr_List.size());
    spawnCount += 1;
    engine::Transform* spawn = SpawnPointAt(p);
    if (!spawn) return nullptr;
    const EnemyStruct& kind = enemySettingsByBoss->enemyList[size_t(k)];
    const glm::vec3 at = spawn->position();
    engine::GameObject* made = world().Instantiate(kind.enemyPrefab, glm::vec3(at.x, at.y, 0.0f));
    if (!made) return nullptr;
    Enemy* enemy = made->GetComponent<Enemy>();
    if (!enemy) return nullptr;
    enemy->enemyOfBoss = true;
    ConfigureCommon(*enemy, *enemySettingsByBoss, k, f, p);
    enemy->enemyDamage = kind.enemyDamage;
    if (PlayerManager::Need("EnemySpawners.MinionCreate")) PlayerManager::Instance->AddEnemyList(enemy);
    return enemy;
}

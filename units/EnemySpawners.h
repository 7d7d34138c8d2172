#pragma once
// The wave spawner. It picks the level's enemy record when the scene loads, counts the attempt,
// builds each wave's spawn queue at the Battle button, shuffles it and creates the enemies one by
// one on rotating spawn points, each feeding one lane of the base, with a health factor that eases
// a level the more often it was tried and toughens it per soldier spawner on the board. In the
// last wave it also brings the boss and two batches of boss minions.
//
// A wave is not over while the spawner still has enemies to bring: SpawningDone() tells the
// wave-end check, and the spawner re-runs that check when its last spawn routine ends.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class Enemy;
struct EnemiesSettings;

class EnemySpawners : public Singleton<EnemySpawners> {
public:
    float enemyHealthFactor = 1.5f;         ///< base enemy health factor
    float enemyHealth_DecreaseValue = 0.2f; ///< factor removed per attempt from the activator step on
    float currentDifficultFactor = 0.0f;    ///< the current wave's factor; also scales damage
    float enemyHealth_LevelFactor = 0.2f;   ///< boss factor per level index
    float enemyHealth_ChapterFactor = 0.25f;///< boss factor per wave index
    float spawnPeriod = 0.1f;               ///< seconds between two queued enemies
    std::vector<engine::Handle<engine::Transform>> spawnPoint_Tr_List;  ///< each carries a SpawnPoint
    std::vector<engine::Handle<engine::Transform>> spawnPoint_RctTr_List;        ///< not read
    std::vector<engine::Handle<engine::Transform>> spawnPoint_First_RctTr_List;  ///< not read
    std::vector<const EnemiesSettings*> enemySettingsList;  ///< level records, by level index modulo
    const EnemiesSettings* enemySettings = nullptr;         ///< the current level's record
    const EnemiesSettings* enemySettingsByBoss = nullptr;   ///< the record of the boss minions
    float waveDuration = 10.0f;             ///< not read
    std::vector<int> enemyIdList;           ///< the current wave's spawn queue of kind ids
    std::vector<int> bossIdList;            ///< the boss kind ids of the current wave
    int _enemySpawnCount = 0;               ///< not read
    int upgradeCardLevel = 0;               ///< not read
    std::vector<int> upgradeCardList;       ///< not read
    engine::Handle<engine::Camera> cam;     ///< its transform is handed to every enemy
    int spawnCount = 0;                     ///< rotating spawn counter; never reset in a scene
    int spawnCountForBoss = 0;              ///< not read

    /// Builds the wave's queue and starts spawning (the Battle button, or RPG_Start).
    void SpawnStart();
    /// Does nothing.
    void SoldierSpawn() {}

    /// Builds the current wave's queue and shows its enemy count in the registry.
    void QueueBuild();
    /// Attempt factor from the stored attempt count, floored at 0.8.
    float AttemptFactor() const;
    /// Attempt factor for `attempts` attempts.
    float AttemptFactorFor(int attempts) const;
    /// Boss factor of the current level and wave.
    float BossFactor() const;
    /// Creates one enemy of kind `k` of the current record with factor `f`; the boss goes to
    /// the third spawn point and the boss's follow position. nullptr when nothing was made.
    Enemy* EnemyCreate(int k, float f, bool boss);
    /// Creates one boss minion of kind `k` of the minion record with factor `f`.
    Enemy* MinionCreate(int k, float f);

    /// True when nothing of the wave is still to come: the queue is spent (or no spawning runs),
    /// the last wave's boss has come, and no minion batch is under way or still owed. Minions
    /// are owed only while their boss is in the battle: one that died or reached the wall
    /// brings no more.
    bool SpawningDone() const;
    /// Ends every spawn routine (wave end, level end).
    void StopSpawning();

    void OnDestroy() override;
    void Start() override;

private:
    engine::Routine SceneStart();
    engine::Routine Spawning();
    engine::Routine BossSequence();
    engine::Routine MinionSequence();
    void ConfigureCommon(Enemy& enemy, const EnemiesSettings& record, int k, float f, int point);
    void FinishedSpawning();
    engine::Transform* SpawnPointAt(int index) const;

    bool BossInBattle() const;

    engine::RoutineHandle spawning_, boss_, minions_;
    engine::Handle<Enemy> bossSpawned_;  // the boss of this wave, once it came
    int queueLeft_ = 0;        // queued enemies not yet created
    bool bossDue_ = false;     // the boss of this wave is still to come
    int batchesBegun_ = 0;     // minion batches begun this wave
    bool batchRunning_ = false;// a minion batch is being spawned
};

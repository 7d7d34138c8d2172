#pragma once
// The battle registry: non-owning lists of the units in battle (live enemies, bosses, soldiers on
// the field and on the board, pit pieces, crushing stones), the wave's enemy counter, and the
// board's designer tables. Every enemy that leaves the battle passes through RemoveEnemyList,
// which moves the wave progress and asks the level manager whether the wave is over. It also runs
// the kill-all sequences, the enemy speed-up and the three weapon-item strikes.

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "flow/Singleton.h"

namespace engine {
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class CrushingStone;
class Enemy;
class Furniture;
class Soldier;
class Target;
struct SpawnersData;

class PlayerManager : public Singleton<PlayerManager> {
public:
    engine::Template arrowWeapon;        ///< template of one arrow-rain arrow
    engine::Template crushingStone;      ///< template of the crushing stone
    engine::Template crushingIce;        ///< template of the snowflake ice block
    const SpawnersData* _spawnersData = nullptr;  ///< the board's per-level tables
    engine::Handle<engine::GameObject> playerGO;  ///< not read
    std::vector<engine::Handle<Target>> brickList, enemyTargetList;  ///< not read
    std::vector<engine::Handle<Enemy>> enemyList;        ///< live enemies of the wave, spawn order
    std::vector<engine::Handle<Soldier>> soldierList;    ///< soldiers on the field
    std::vector<engine::Handle<Soldier>> soldierFurnList;  ///< board soldiers, falling or riding
    std::vector<engine::Handle<Furniture>> furnitureList;  ///< listed pit pieces
    std::vector<engine::Handle<Enemy>> bossList;         ///< living bosses
    int totalEnemyCount_InWave = 0;      ///< not read
    float totalEnemyCapacityCount = 0.0f, currentEnemyCapacityCount = 0.0f;  ///< not read
    int brokenBrickCount = 0, totalBrickCount = 0, brokenBrick_NewBall = 0;  ///< not read
    engine::Handle<Enemy> firstTargetEnemy;  ///< not read
    engine::Handle<engine::Transform> crushingDropPosTR;  ///< height a crushing stone drops to
    engine::Handle<engine::Transform> crushingTargetTR;   ///< point a crushing stone rolls toward
    std::vector<engine::Handle<::CrushingStone>> crushingStoneList;  ///< live stones and ice blocks
    int totalEnemyCount = 0;             ///< queued enemies of the wave (set by the spawner)
    int currentEnemyCount = 0;           ///< enemies of the wave not yet removed, boss and minions included
    int regularRemovedCount = 0;         ///< regular (not boss, not minion) enemies removed this wave
    engine::Handle<engine::Text> enemyCountText;       ///< shows currentEnemyCount
    engine::Handle<engine::GameObject> enemyCountPanelGO;  ///< the counter panel
    engine::Handle<engine::Camera> boardCamera;  ///< draws the merge board, whose items start the strikes
    engine::Handle<engine::Camera> fieldCamera;  ///< draws the battlefield, where the strikes fly

    /// Writes currentEnemyCount into the counter label.
    void EnemiesCountSet();
    /// Appends an enemy (regular, boss or minion).
    void AddEnemyList(Enemy* _enemy);
    /// An enemy leaves the battle: wave progress for a regular one, counter, removal, then the
    /// wave-end check when `cleanEnemyCheckActive` is set or the list became empty.
    void RemoveEnemyList(Enemy* _enemy, bool cleanEnemyCheckActive);
    /// The wave-end check after a removal: asks the level manager whether the wave is over,
    /// once the spawner has nothing left to bring; never while the level is over.
    void WaveEndCheck();
    /// Takes a boss off the boss list.
    void RemoveBoss(Enemy* boss);
    /// Starts the soldier clearing sequence and destroys every crushing stone at once.
    void KillEmAllOfSoldier();
    /// Starts the enemy clearing sequence.
    void KillEmAllOfEnemy();
    /// The enemy clearing sequence: every listed enemy is removed and destroyed, two frame times apart.
    engine::Routine KillEmAllOfEnemySmooth();
    /// Destroys every listed pit piece.
    void KillEmAllFurniture();
    /// Destroys every listed crushing stone and ice block.
    void AllCrushingDestroy();
    /// The enemy speed-up when nothing is left to fight with.
    void CheckAreThereSoldier();
    /// Weapon-item strikes of merge level `_level` from `createPos`, the item's position (taken
    /// to the field through StrikePointOf).
    void ArrowRain(int _level, glm::vec3 createPos);
    void CrushingStone(int _level, glm::vec3 createPos);
    void Snowflake(int _level, glm::vec3 createPos);
    /// The point of the field's ground (z = 0) seen on screen where the board point `boardPos`
    /// is seen, so a strike starts under its item; `boardPos` itself without both cameras.
    glm::vec3 StrikePointOf(glm::vec3 boardPos) const;

    /// Shuffles a list in place: for each index i, a swap with a uniform index in i..count-1.
    template <class T> void ShuffleList(std::vector<T>& list) {
        const int count = int(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = world().random().Range(i, count);
            std::swap(list[size_t(i)], list[size_t(j)]);
        }
    }

    /// Live enemies of the list (entries whose enemy was destroyed are skipped).
    std::vector<Enemy*> LiveEnemies() const;

    void Update() override;

private:
    engine::Routine SoldierClearing();
    void DropStone(const engine::Template& source, int level, glm::vec3 createPos);
};

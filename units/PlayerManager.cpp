/*
 * Keeps the lists and counters of the battle and decides when a wave may be declared over. A
 * removal updates progress, counter and list in that order, then WaveEndCheck asks the spawner
 * before it turns to LevelManager. The lists hold handles and not ownership, so an entry can
 * outlive its unit and is tested before the unit is used. The clearing sequences spread their work
 * over many frames and therefore walk a copy of the list. The strikes read a level row, map the
 * board position onto the field and launch what they create.
 */
#include "units/PlayerManager.h"

#include <algorithm>
#include <string>

#include "board/ArrowWeapon.h"
#include "board/CrushingStone.h"
#include "board/Furniture.h"
#include "board/SlotsManagement.h"
#include "board/SpawnersData.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "flow/WaveProgressManager.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "units/Enemy.h"
#include "units/EnemySpawners.h"
#include "units/Soldier.h"
#include "weapons/BulletSpawnManager.h"

void PlayerManager::Update() {
    // The argument grows by one every five levels: level index 12 gives 2, and from index 20 on it
    // stays at 4.
    if (engine::Input::GetKeyDown("b") && ItemCreatorSubPanel::Instance)
        ItemCreatorSubPanel::Instance->ItemCreator(std::clamp(Globals::currentLevelIndex / 5, 0, 4));
}

// The result holds plain pointers, so use it at once and do not keep it across frames, where an
// enemy may be destroyed.
std::vector<Enemy*> PlayerManager::LiveEnemies() const {
    std::vector<Enemy*> live;
    live.reserve(enemyList.size());
    for (const auto& enemy : enemyList)
        if (Enemy* e = enemy.Get()) live.push_back(e);
    return live;
}

void PlayerManager::EnemiesCountSet() {
    if (enemyCountText) enemyCountText->text = std::to_string(currentEnemyCount);
}

void PlayerManager::AddEnemyList(Enemy* _enemy) { enemyList.emplace_back(_enemy); }

void PlayerManager::RemoveBoss(Enemy* boss) {
    // Entries whose boss is already destroyed are swept out in the same pass.
    std::erase_if(bossList, [boss](const engine::Handle<Enemy>& entry) { return !entry || entry.Get() == boss; });
}

void PlayerManager::RemoveEnemyList(Enemy* _enemy, bool cleanEnemyCheckActive) {
    const auto listed = std::find_if(enemyList.begin(), enemyList.end(),
                                     [_enemy](const engine::Handle<Enemy>& entry) { return entry.Get() == _enemy; });
    // The null test is needed because a null argument would match an entry whose enemy is
    // destroyed. An enemy that is not listed changes no counter, so a second call for the same
    // enemy does not count it twice, though the wave-end check may still run.
    if (_enemy && listed != enemyList.end()) {
        if (!_enemy->isBoss && !_enemy->enemyOfBoss) {
            // Progress counts regular removals only, so a living boss or minion cannot move it back.
            if (WaveProgressManager::Need("PlayerManager.RemoveEnemyList"))
                WaveProgressManager::Instance->SetWaveProgress(4.0f, regularRemovedCount, totalEnemyCount);
            regularRemovedCount += 1;
        }
        currentEnemyCount -= 1;
    }
    EnemiesCountSet();
    std::erase_if(enemyList, [_enemy](const engine::Handle<Enemy>& entry) { return !entry || entry.Get() == _enemy; });
    if (cleanEnemyCheckActive || enemyList.empty()) WaveEndCheck();
}

void PlayerManager::WaveEndCheck() {
    if (Globals::winFailActive) return;
    // The wave may end only once the spawner has nothing left to bring; its leftover waits end
    // with the wave.
    EnemySpawners* spawner = EnemySpawners::Need("PlayerManager.WaveEndCheck");
    // Without a spawner this test is passed over and the level manager is asked directly.
    if (spawner && !spawner->SpawningDone()) return;
    if (spawner && enemyList.empty()) spawner->StopSpawning();
    if (LevelManager::Need("PlayerManager.WaveEndCheck")) LevelManager::Instance->CleanEnemyCheck();
}

void PlayerManager::KillEmAllOfSoldier() {
    StartRoutine(SoldierClearing());
    AllCrushingDestroy();
}

engine::Routine PlayerManager::SoldierClearing() {
    for (auto& soldier : soldierFurnList) {
        if (Soldier* s = soldier.Get()) {
            if (BulletSpawnManager::Instance) BulletSpawnManager::Instance->DeadParticle(s->transform().position(), 1.0f);
            world().Destroy(&s->gameObject());
        }
    }
    soldierFurnList.clear();
    co_await engine::WaitForSeconds(0.5);
    // The loop waits between soldiers and the live list may change meanwhile, so it walks a copy
    // and takes each handle off soldierList before destroying the soldier.
    const std::vector<engine::Handle<Soldier>> copy = soldierList;
    for (const auto& soldier : copy) {
        std::erase(soldierList, soldier);
        // A soldier destroyed during an earlier wait gives null here and gets no particle.
        if (Soldier* s = soldier.Get()) {
            if (BulletSpawnManager::Instance) BulletSpawnManager::Instance->DeadParticle(s->transform().position(), 1.0f);
            world().Destroy(&s->gameObject());
        }
        // The delay follows the frame time: at 60 frames per second it is about 0.033 seconds.
        co_await engine::WaitForSeconds(2.0 * world().deltaTime());
    }
    co_await engine::NextFrame{};
    soldierList.clear();
    // Comes last so that the call waits for the clearing: with 10 field soldiers at 60 frames per
    // second, roughly 0.5 + 10 * 0.033 = 0.83 seconds.
    if (SlotsManagement::Need("PlayerManager.SoldierClearing")) SlotsManagement::Instance->DownPanel();
}

void PlayerManager::KillEmAllOfEnemy() { StartRoutine(KillEmAllOfEnemySmooth()); }

engine::Routine PlayerManager::KillEmAllOfEnemySmooth() {
    const std::vector<engine::Handle<Enemy>> copy = enemyList;
    for (const auto& enemy : copy) {
        // The entry is erased directly and not through RemoveEnemyList, so this routine itself
        // moves neither the counter nor the wave progress and asks for no wave-end check.
        std::erase(enemyList, enemy);
        if (Enemy* e = enemy.Get()) {
            if (BulletSpawnManager::Instance) BulletSpawnManager::Instance->DeadParticle(e->transform().position(), 1.0f);
            world().Destroy(&e->gameObject());
        }
        co_await engine::WaitForSeconds(2.0 * world().deltaTime());
    }
}

void PlayerManager::KillEmAllFurniture() {
    // This walks the live list, so nothing that runs inside Destroy may add to or remove from
    // furnitureList, which would invalidate the loop.
    for (auto& piece : furnitureList)
        if (Furniture* f = piece.Get()) world().Destroy(&f->gameObject());
    furnitureList.clear();
}

void PlayerManager::AllCrushingDestroy() {
    // The leading colons are needed because the member function CrushingStone hides the class of
    // that name in this scope.
    for (auto& stone : crushingStoneList)
        if (::CrushingStone* s = stone.Get()) world().Destroy(&s->gameObject());
    crushingStoneList.clear();
}

void PlayerManager::CheckAreThereSoldier() {
    const bool spawnerLeft = SlotsManagement::Need("PlayerManager.CheckAreThereSoldier") && SlotsManagement::Instance->areThereSoldierSpawner;
    // The factor is assigned and not multiplied, so repeated calls do not add up. Soldiers still
    // on the board are not looked at here.
    if (soldierList.empty() && Globals::soulCount == 0 && !spawnerLeft) Globals::enemyExtraSpeedFactor = 1.5f;
}

void PlayerManager::ArrowRain(int _level, glm::vec3 createPos) {
    const WeaponSpawnerStruct* row = _spawnersData ? LevelRow(_spawnersData->arrowRain, _level, "arrowRain") : nullptr;
    if (!row) return;
    std::vector<Enemy*> shuffled = LiveEnemies();
    // Taking the first entries of a shuffled list picks random enemies without giving one list
    // entry two arrows.
    ShuffleList(shuffled);
    // A bulletCount of 5 with 3 live enemies makes 3 arrows. A negative count is raised to 0
    // before the cast, which would otherwise turn it into a huge unsigned number.
    const size_t count = std::min(shuffled.size(), size_t(std::max(row->bulletCount, 0)));
    const glm::vec3 from = StrikePointOf(createPos);
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* made = world().Instantiate(arrowWeapon, from);
        if (!made) continue;
        if (auto* arrow = made->GetComponent<ArrowWeapon>()) arrow->GoEnemy(shuffled[i], row->attackDamage);
    }
}

void PlayerManager::DropStone(const engine::Template& source, int level, glm::vec3 createPos) {
    // The ice block gets the stone's damage of its level too, and does not use it.
    const WeaponSpawnerStruct* row = _spawnersData ? LevelRow(_spawnersData->crushinStone, level, "crushinStone") : nullptr;
    if (!row) return;
    engine::GameObject* made = world().Instantiate(source, StrikePointOf(createPos));
    if (!made) return;
    auto* stone = made->GetComponent<::CrushingStone>();
    if (!stone) return;
    stone->itemLevel = level;
    // Listed before it is launched, so AllCrushingDestroy can reach the stone from its first
    // moment.
    crushingStoneList.emplace_back(stone);
    stone->GoEnemy(row->attackDamage);
}

void PlayerManager::CrushingStone(int _level, glm::vec3 createPos) { DropStone(crushingStone, _level, createPos); }

void PlayerManager::Snowflake(int _level, glm::vec3 createPos) { DropStone(crushingIce, _level, createPos); }

glm::vec3 PlayerManager::StrikePointOf(glm::vec3 boardPos) const {
    const engine::Camera* board = boardCamera.Get();
    const engine::Camera* field = fieldCamera.Get();
    if (!board || !field) return boardPos;
    const glm::vec3 screen = board->WorldToScreenPoint(boardPos);
    // The ray through that screen point meets the ground where it crosses z = 0.
    const glm::vec3 near = field->ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    // The depths 1 and 2 only fix the direction of the ray; the ground point may lie well beyond
    // both.
    const glm::vec3 far = field->ScreenToWorldPoint({screen.x, screen.y, 2.0f});
    // A ray parallel to the ground has no crossing, and the formula below would divide by zero.
    if (far.z == near.z) return {near.x, near.y, 0.0f};
    // The factor is the number of near-to-far steps up to z = 0: near.z = -9 and far.z = -8 give 9
    // / 1 = 9, and -9 + 9 * 1 = 0.
    return near + (far - near) * (-near.z / (far.z - near.z));
}

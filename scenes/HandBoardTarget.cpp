/*
 * Adds the smallest battle the hand board's weapons can work in: a player registry, a bullet
 * spawner, a base at the hero and one enemy at the practice target. The enemy is configured first
 * and then entered in the registry. The hero and the target are each optional in the panel.
 */
#include "scenes/HandBoardTarget.h"

#include "content/units/EnemyTemplates.h"
#include "content/units/PlayersSettingsValues.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/HandBoardPanel.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "units/PlayerManager.h"
#include "weapons/BulletSpawnManager.h"

namespace scenes {

HandBoardTarget BuildHandBoardTarget(engine::World& world, const HandBoardPanel& panel) {
    HandBoardTarget made;
    engine::GameObject* root = world.CreateObject("HandBoardBattle");
    auto* registry = root->AddComponent<PlayerManager>();
    content::UseEffectTemplates(*root->AddComponent<BulletSpawnManager>());

    // The base is the hero: the guns' range circles are centred on him. Nothing hits him here.
    engine::GameObject* baseObject = world.CreateObject("HandBoardBase", &root->transform());
    // Copies the hero's position once; the base is not his child and would not follow if he moved.
    if (panel.hero) baseObject->transform().SetPosition(panel.hero->position());
    auto* base = baseObject->AddComponent<PlayerController>();
    auto* wall = baseObject->AddComponent<PlayerHealthController>();
    base->_playerSettings = &GamePlayersSettings();
    base->playerHealthController = wall;
    base->gunRangeStartPosTR = &baseObject->transform();
    base->projectileTargetTR = &baseObject->transform();
    base->followBossPos = &baseObject->transform();
    // An object without visuals, kept off, fills the base's health bar field.
    engine::GameObject* bar = world.CreateObject("HealthBar", &baseObject->transform());
    bar->SetActive(false);
    base->healthBarGO = bar;

    if (panel.target) {
        engine::GameObject* object =
            world.Instantiate(EnemyTemplateName(EnemyType::Duck_Standard), panel.target->position());
        // Either lookup can give null, and then no enemy is registered and made.enemy keeps its
        // default.
        Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
        if (enemy) {
            enemy->byBoss = true;  // stands where it is: only a wave walks
            // Set before AddEnemyList, so the registry receives the enemy with its practice health
            // already in place.
            if (auto* health = enemy->GetComponent<AIHealthController>()) health->maxHealth = kPracticeTargetHealth;
            registry->AddEnemyList(enemy);
            made.enemy = enemy;
        }
    }
    return made;
}

}  // namespace scenes

/*
 * Copies the tuning record into Globals at start and again every frame, so a change made to the
 * record while the game runs takes effect with the next update. Battle start and the refill act on
 * the wall through its handle and skip it when the handle is empty. PlayerDeath is called by the
 * wall's own death response and passes the fall on to GameManager.
 */
#include "units/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "flow/GameManager.h"
#include "flow/Globals.h"
#include "units/ArmorBar.h"
#include "units/PlayerHealthController.h"
#include "units/PlayersSettings.h"

void PlayerController::Start() {
    engine::CheckRequired(*this, "PlayerController",
                          {{"_playerSettings", _playerSettings}, {"healthBarGO", healthBarGO},
                           {"followBossPos", followBossPos}, {"playerHealthController", playerHealthController},
                           {"gunRangeStartPosTR", gunRangeStartPosTR}, {"projectileTargetTR", projectileTargetTR}});
    CopyFactors();
}

void PlayerController::Update() { CopyFactors(); }

void PlayerController::CopyFactors() const {
    // Without a record the factors in Globals keep the values they had.
    if (!_playerSettings) return;
    Globals::defaultRangeFactor = _playerSettings->defaultRangeFactor;
    Globals::defaultMoveSpeedFactor = _playerSettings->defaultMoveSpeedFactor;
    Globals::attackCooldownFactor = _playerSettings->attackCooldownFactor;
    Globals::defaultExplosionFactor = _playerSettings->defaultExplosionFactor;
}

void PlayerController::BattleStart() {
    if (healthBarGO) healthBarGO->SetActive(true);
    if (PlayerHealthController* wall = playerHealthController.Get()) {
        wall->currentArmor = 0.0f;
        if (wall->_armorBar && wall->_armorBar->armorPanel_GO) wall->_armorBar->armorPanel_GO->SetActive(false);
    }
}

void PlayerController::HealthInitialize() {
    if (PlayerHealthController* wall = playerHealthController.Get()) wall->TotalHealthInitialize();
}

void PlayerController::PlayerDeath() {
    // Both marks are set before Fail runs, so code reached from Fail already finds the base dead.
    playerAlive = false;
    currentBehaviour = PlayerStates::dead;
    if (GameManager::Need("PlayerController.PlayerDeath")) GameManager::Instance->Fail();
}

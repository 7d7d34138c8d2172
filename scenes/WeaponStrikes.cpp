/*
 * Gives the player registry its strike templates and two cameras, the board's from the caller and
 * the field's from the battle stage, so the battle base must be built first.
 */
#include "scenes/WeaponStrikes.h"

#include "content/board/StrikeTemplates.h"
#include "engine/render/Camera.h"
#include "scenes/BattleBase.h"
#include "units/PlayerManager.h"

namespace scenes {

void BuildWeaponStrikes(const BattleBase& battle, engine::Camera* boardCamera) {
    PlayerManager& registry = *battle.managers.registry;
    content::UseStrikeTemplates(registry);
    registry.boardCamera = boardCamera;
    registry.fieldCamera = battle.stage.camera;
}

}  // namespace scenes

#pragma once
// The weapon items' strikes in the main scene: the battle registry gets the arrow, stone and ice
// templates, and the two cameras through which a strike starts on the field under its item.

namespace engine {
class Camera;
}  // namespace engine

namespace scenes {

struct BattleBase;

/// Called after the battle base exists; `boardCamera` draws the merge board.
void BuildWeaponStrikes(const BattleBase& battle, engine::Camera* boardCamera);

}  // namespace scenes

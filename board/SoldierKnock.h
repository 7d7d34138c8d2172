#pragma once
// The knock a falling soldier gets from a board item or an empty cell it touches: the visual
// pops, the soldier is bumped away from it, and the visual recoils toward the soldier's side and
// back. The toucher takes no other contact until the recoil is over.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}  // namespace engine
class Soldier;

/// Pops `visual`, bumps `soldier` away from it and returns the recoil routine to start on the
/// toucher: `visual` moves up to `distance` along the soldier-to-visual direction and back, with
/// `*hitActive` false until it is back.
engine::Routine SoldierKnock(Soldier& soldier, engine::Transform& visual, float distance, bool* hitActive);

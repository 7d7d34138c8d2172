#pragma once
// What the hand items' guns shoot at on the hand board: a standing enemy at the board's target,
// listed in a battle registry of its own, a spawn service for the shots, their damage numbers
// and the enemy's effects, and a base at the hero from which the guns measure their range.

namespace engine {
class World;
}  // namespace engine
class Enemy;

namespace scenes {

struct HandBoardPanel;

/// Health of the practice enemy, points: far more than a session of shots takes.
inline constexpr float kPracticeTargetHealth = 100000.0f;

struct HandBoardTarget {
    Enemy* enemy = nullptr;  ///< standing at the panel's target
};

/// Called after the hand board panel exists.
HandBoardTarget BuildHandBoardTarget(engine::World& world, const HandBoardPanel& panel);

}  // namespace scenes

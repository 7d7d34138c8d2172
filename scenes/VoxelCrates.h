#pragma once
// Two wooden voxel crates on the field, one behind the other ahead of the wall, left of the
// outer lane. They crumble as the wall loses health, and every block left flies off when it falls.

#include <array>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

struct BattleBase;

struct VoxelCrates {
    std::array<engine::GameObject*, 2> crates{};  ///< near the wall, farther up
};

/// Called after the battle base and the spawn service exist (the blocks take their shadows).
VoxelCrates BuildVoxelCrates(engine::World& world, const BattleBase& battle);

}  // namespace scenes

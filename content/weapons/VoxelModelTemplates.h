#pragma once
// The voxel model's template: a crate of small blocks that damage breaks apart.

namespace content {

inline constexpr const char* kVoxelCrateTemplate = "Voxel/Crate";  ///< a VoxelModel of 4 x 3 x 2 pieces

}  // namespace content

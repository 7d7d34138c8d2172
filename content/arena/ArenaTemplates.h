#pragma once
// Names of the ball arena's templates (gun blocks, balls and the yellow ball shot) and the
// arena's pool record.

#include "arena/ItemGunPoolSettings.h"

namespace content {

inline constexpr const char* kCannonBlockTemplate = "Arena/CannonBlock";      ///< gun block, id 0: cannons
inline constexpr const char* kCatapultBlockTemplate = "Arena/CatapultBlock";  ///< gun block, id 1: catapults
inline constexpr const char* kIronBallTemplate = "Arena/IronBall";            ///< ball firing cannon balls
inline constexpr const char* kYellowBallTemplate = "Arena/YellowBall";        ///< ball firing yellow ball shots
inline constexpr const char* kYellowShotTemplate = "Projectiles/YellowBall";  ///< the yellow ball shot

/// Half size of a gun block's square, world units.
inline constexpr float kArenaBlockHalf = 0.42f;

/// The arena's pools: both block kinds, both balls, every template as an offer.
const ItemGunPoolSettings& ArenaPools();

}  // namespace content

#pragma once
// The level records of the main scene's level manager and the items unlocked along the levels.

#include <vector>

#include "flow/LevelScriptable.h"
#include "flow/NewItemData.h"

namespace content {

/// Template names of the level backgrounds (each carries a LevelBGSlide).
inline constexpr const char* kTutorialLevelTemplate = "Level_Meadow";
inline constexpr const char* kSecondLevelTemplate = "Level_Forest";
inline constexpr const char* kLaterLevelTemplate = "Level_Canyon";

/// Entry i serves level index i; the last serves every later level.
std::vector<LevelScriptable> LevelRecords();

/// Unlockable board items, in popup order.
std::vector<NewItemData> NewItemRecords();

}  // namespace content

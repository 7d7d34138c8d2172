#pragma once
// The run-upgrade tables of the main scene and the draw weights of its upgrade cards.

#include "upgrades/UpgradeSettings.h"

namespace content {

/// Every group's values, cost labels, names and explanations, level by level.
const UpgradeSettings& UpgradeRecords();

}  // namespace content

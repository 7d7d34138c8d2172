#pragma once
// The skill track of the main scene's skill menu, node by node.

#include "upgrades/SkillSettings.h"

namespace content {

const SkillSettings& SkillRecords();

}  // namespace content

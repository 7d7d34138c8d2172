#pragma once
// The volley guns' templates and which hand of the hero each belongs to: each fires from its
// hand's gun anchor behind the wall, beside the hand's own weapon (which stays the strongest).

#include <array>

#include "engine/core/Registry.h"

namespace content {

/// The volley gun of each hand, hand 0 to 3.
const std::array<engine::Template, 4>& VolleyHandGuns();

}  // namespace content

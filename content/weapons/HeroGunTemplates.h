#pragma once
// The hero's hand weapons: one template per gun (its numbers, its projectile, a launch point and
// the look of the weapon held in the hand), and which guns each of the four hands holds.

#include <array>
#include <vector>

#include "engine/core/Registry.h"

namespace content {

/// The gun templates of each hand, hand 0 to 3 (the list the hero's gun set-up picks from).
const std::array<std::vector<engine::Template>, 4>& HeroHandGuns();

}  // namespace content

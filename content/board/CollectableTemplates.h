#pragma once
// The ability pickup a collected ability pit piece leaves behind: a glowing orb that fires bolts
// at the enemies near the base. Registered as "Pickups/Ability".

namespace content {

inline constexpr const char* kAbilityPickupTemplate = "Pickups/Ability";

}  // namespace content

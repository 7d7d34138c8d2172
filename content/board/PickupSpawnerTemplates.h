#pragma once
// The pickup spawners' products, each a picture that pops and bobs once landed and a touch circle
// that is off until then: "Pickups/Axe" and "Pickups/Sword" (weapons a soldier takes),
// "Pickups/Elite" (a field soldier of the sword row at its top level), "Pickups/Food" and
// "Pickups/Gold".

namespace content {

inline constexpr const char* kAxePickupTemplate = "Pickups/Axe";
inline constexpr const char* kSwordPickupTemplate = "Pickups/Sword";
inline constexpr const char* kElitePickupTemplate = "Pickups/Elite";
inline constexpr const char* kFoodPickupTemplate = "Pickups/Food";
inline constexpr const char* kGoldPickupTemplate = "Pickups/Gold";

}  // namespace content

#pragma once
// The strike objects of the weapon items: the arrow of an arrow rain, the crushing stone and the
// snowflake's ice block. Each is a scene object made on demand and destroyed by itself.

class PlayerManager;

namespace content {

inline constexpr const char* kStrikeArrowTemplate = "Strikes/Arrow";
inline constexpr const char* kCrushingStoneTemplate = "Strikes/CrushingStone";
inline constexpr const char* kCrushingIceTemplate = "Strikes/CrushingIce";

/// Gives the battle registry the three strike templates.
void UseStrikeTemplates(PlayerManager& registry);

}  // namespace content

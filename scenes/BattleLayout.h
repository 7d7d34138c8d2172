#pragma once
// Where the battle pieces sit. The battlefield lies away from the main camera's view and is drawn
// by its own camera, turned a quarter about z so that the enemies' walk toward lower x runs down
// the screen. A field point is given as it appears on screen, in the main camera's units at the
// ground's depth: `across` to the right, `up` toward the top; the field's x is `up` and its y is
// minus `across`.

#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace scenes::battle {

inline constexpr float kFieldX = 60.0f;      ///< the field's centre line, world x
inline constexpr float kFieldDepth = 11.0f;  ///< camera distance; the main camera's ground lies as far

/// World position of a field point seen at (`across`, `up`) on screen.
inline glm::vec3 FieldPoint(float across, float up) { return {kFieldX + up, -across, 0.0f}; }

/// The lanes as they appear on screen, matching the three lanes of the ground.
inline constexpr float kLaneAcross[3] = {-1.9f, 0.0f, 1.9f};
inline constexpr float kWallUp = 0.55f;    ///< the wall line
inline constexpr float kFollowUp = 0.45f;  ///< follow positions: enemies stop 0.5 before them, at the wall
inline constexpr float kSpawnUp = 5.0f;    ///< spawn points, just under the top bar
inline constexpr float kHeroUp = 0.1f;     ///< the hero behind the wall

// Sorting: enemies sort around start order - (50 x + 150 y) + 1000, about -2000 on this field.
inline constexpr int kWallOrder = 2000;
inline constexpr int kHeroOrder = 2100;

/// An object at world `position` under `parent`.
engine::GameObject* Node(engine::World& world, const std::string& name, engine::Transform* parent, glm::vec3 position);
/// A screen-upright frame on the field at world `position`: its local x points right and y up on screen.
engine::GameObject* Upright(engine::World& world, const std::string& name, engine::Transform* parent,
                            glm::vec3 position);

}  // namespace scenes::battle

#pragma once
// The ball arena in the lower half of the screen, under the field: a walled play area with its
// start, ball and tutorial points, the tutorial hand and texts, the row of offer points below it,
// and on the HUD the shop strip (the shop panel the arena shows and hides) with the SHOP button
// (opens the arena shop) and the BATTLE button. Wires the arena manager and the UI manager's shop
// panel; pieces are dragged through the camera manager's draggable camera.

#include <vector>

namespace engine {
class Button;
class GameObject;
class Transform;
class World;
}  // namespace engine
class PuzzleArea;

namespace scenes {

struct MainManagers;

struct ArenaPanel {
    PuzzleArea* arena = nullptr;
    engine::GameObject* shopPanel = nullptr;   ///< "ArenaShopPanel": the strip with SHOP and BATTLE
    engine::Button* shopButton = nullptr;      ///< "ShopButton": opens the arena shop
    engine::Button* battleButton = nullptr;    ///< "ArenaBattleButton": runs the arena
    std::vector<engine::GameObject*> walls;    ///< left, right, bottom, top
};

/// Inner half width and half height of the arena and its centre's y, world units (main camera).
inline constexpr float kArenaHalfWidth = 2.85f;
inline constexpr float kArenaHalfHeight = 1.6f;
inline constexpr float kArenaCentreY = -1.95f;

ArenaPanel BuildArenaPanel(engine::World& world, engine::Transform* hud, const MainManagers& managers);

}  // namespace scenes

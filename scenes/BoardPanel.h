#pragma once
// The merge board and the item shop strip of the main scene, in the lower half of the screen
// under the field: a 5 x 3 grid of cells (the top two rows are spawner cells, the bottom row the
// claw cells; each row is one cell group) on a board root that slides up for a battle, and the
// shop's three masked cells above the HUD's Battle panel.

#include <vector>

namespace engine {
class Button;
class Camera;
class GameObject;
class World;
}  // namespace engine
class ItemsCreatorSubPanels;
class MergeTutorialManager;
class PlayerManager;
class Slots;
class SlotsManagement;

namespace scenes {

struct BoardPanel {
    SlotsManagement* board = nullptr;          ///< on the board root
    ItemsCreatorSubPanels* shop = nullptr;     ///< on the shop strip
    MergeTutorialManager* tutorial = nullptr;  ///< holds the tutorial's cells
    std::vector<Slots*> cells;                 ///< row by row, top row first
};

/// Rows and columns of the grid.
constexpr int kBoardRows = 3;
constexpr int kBoardColumns = 5;

/// Builds the board and the shop; items are dragged through `draggableCamera`, the board gates
/// `battleButton`, and the battle registry (when given) reads the board's tables.
BoardPanel BuildBoardPanel(engine::World& world, engine::Camera* draggableCamera, engine::Button* battleButton,
                           PlayerManager* registry = nullptr);

}  // namespace scenes

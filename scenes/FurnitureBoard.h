#pragma once
// The furniture board, a scene of its own ("FurnitureBoard"): two rooms of 3 x 3 furniture cells
// side by side (each room one placement area), the furniture shop's two rows of four cells under
// them, and the furniture items the scene provides, some standing in the rooms and some in the
// shop. The player drags items between the shop and the rooms and merges equal kinds.

#include <string>
#include <vector>

namespace engine {
class Camera;
class World;
}  // namespace engine
class FurnitureItem;
class FurnitureSlot;
class FurnitureSlotPanel;
class ItemsCreatorSubPanels;
class SlotsManagement;

namespace scenes {

inline const char* kFurnitureBoardSceneName = "FurnitureBoard";

/// Rooms, their rows and columns, and the shop's rows and columns of cells.
constexpr int kFurnitureRooms = 2;
constexpr int kFurnitureRows = 3;
constexpr int kFurnitureRoomColumns = 3;
constexpr int kFurnitureShopRows = 2;
constexpr int kFurnitureShopColumns = 4;

struct FurnitureBoard {
    engine::Camera* camera = nullptr;       ///< the draggable camera
    SlotsManagement* board = nullptr;       ///< keeps the placed items
    ItemsCreatorSubPanels* shop = nullptr;  ///< keeps the shop's items and cells
    std::vector<FurnitureSlotPanel*> rooms;
    std::vector<FurnitureSlot*> cells;      ///< room by room, each row by row from the top
    std::vector<FurnitureItem*> items;      ///< the scene's items, in the order below
};

/// Builds the scene. Its items: "Chair_A" (level 1 of 2) on CellA00, "Lamp_A" (level 3 of 4)
/// on CellB01, "Sofa_A" on CellA20 and CellA21, "Chair_C" (level 2) on CellB12; in the shop's
/// top-row cells 0 to 3 "Chair_B", "Lamp_B", "Lamp_C" and "Sofa_B", all at their first level.
FurnitureBoard BuildFurnitureBoard(engine::World& world);

/// Name of the cell of `room` (0: "A", 1: "B") at `row` and `column`, e.g. "CellA21".
std::string FurnitureCellName(int room, int row, int column);

}  // namespace scenes

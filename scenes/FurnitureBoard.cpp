/*
 * Builds the camera, two rooms of trigger cells, the shop strip and eight items, and sets each
 * item directly into its starting cell. Room cells and shop cells are appended in a fixed order,
 * and the placement table finds them by index, so that order must not change on its own. Item and
 * holder are linked both ways: the item points to its cell, while the cell and the board's or
 * shop's list point back to the item. The returned struct holds raw pointers to what was built.
 */
#include "scenes/FurnitureBoard.h"

#include "board/FurnitureItem.h"
#include "board/FurnitureSlot.h"
#include "board/FurnitureSlotPanel.h"
#include "board/ItemSubSlots.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/SlotsManagement.h"
#include "content/board/FurnitureBoardItems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec4;

// Cells of both rooms stand in one row of six columns, one cell step apart, so that a wide item
// at the end of room A reaches into room B.
constexpr float kTopRowY = 1.6f;
// The shop has a cell for every item of the scene (two rows of four), so an item taken back
// always finds a free one: a cell the shop adds stands on top of another.
constexpr float kShopY = -2.4f;
constexpr float kShopRowStep = 1.0f;
// Centres are 1.45 apart. Adding a column means adding an x here, since a missing entry would
// silently become 0.
constexpr float kShopCellX[kFurnitureShopColumns] = {-2.6f, -1.15f, 0.3f, 1.75f};

// Subtracting 2.5 centres the six columns on x 0. Room 0 column 0 lands 2.5 steps to the left, and
// room 1 column 0 counts as column 3, so it lands half a step to the right. Rows go downwards from
// kTopRowY.
glm::vec3 CellPosition(int room, int row, int column) {
    const float x = (float(room * kFurnitureRoomColumns + column) - 2.5f) * content::kFurnitureCellStep;
    return {x, kTopRowY - float(row) * content::kFurnitureCellStep, 0.0f};
}

// Makes one cell and adds it to its room panel's allSlots. The caller adds the returned pointer to
// the board-wide list, so both lists keep the same order within a room.
FurnitureSlot* BuildCell(engine::World& world, engine::Transform* parent, int room, int row, int column,
                         FurnitureSlotPanel* panel) {
    GameObject* object = world.CreateObject(FurnitureCellName(room, row, column), parent);
    object->transform().SetPosition(CellPosition(room, row, column));
    auto* cell = object->AddComponent<FurnitureSlot>();
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(glm::vec2(content::kFurnitureCellSize));
    // A trigger reports overlaps without pushing the items dragged across it.
    box->SetIsTrigger(true);
    ShapeRenderer* bg = ui::WorldShape(world, "Background", &object->transform(), ShapeRenderer::RoundedRectangle,
                                       glm::vec2(content::kFurnitureCellSize), {0.0f, 0.0f, 0.0f}, vec4(1.0f), 3);
    bg->cornerRadius = 0.1f;
    // The ID is the room number, so the nine cells of a room share it; it does not identify a
    // single cell.
    cell->slotID = room;
    cell->slotPanel = panel;
    cell->spriteBG = bg;
    cell->normalColor = room == 0 ? vec4(0.46f, 0.36f, 0.26f, 1.0f) : vec4(0.30f, 0.38f, 0.44f, 1.0f);
    cell->transparentColor = room == 0 ? vec4(0.36f, 0.28f, 0.20f, 1.0f) : vec4(0.23f, 0.30f, 0.35f, 1.0f);
    cell->selectableColor = {0.35f, 0.80f, 0.40f, 1.0f};
    cell->noneSelectableColor = {0.55f, 0.30f, 0.28f, 1.0f};
    cell->fullColor = {0.90f, 0.35f, 0.25f, 1.0f};
    // The shape was created white, so it needs the resting colour before it is first drawn.
    bg->color = cell->normalColor;
    panel->allSlots.push_back(cell);
    return cell;
}

// One starting item. A cell of 0 or more is a room cell; a negative one encodes shop cell n as -1
// - n, so -1 is shop cell 0 and -4 is shop cell 3.
struct Placement {
    const char* name;
    const char* kind;
    int level;
    int cell;  ///< index into the board's cells, or -1 - shop cell
};

}  // namespace

// The cast back to char makes the sum append as a letter. Row and column are written without a
// separator, which stays unambiguous while both have one digit.
std::string FurnitureCellName(int room, int row, int column) {
    return std::string("Cell") + char('A' + room) + std::to_string(row) + std::to_string(column);
}

FurnitureBoard BuildFurnitureBoard(engine::World& world) {
    FurnitureBoard built;
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    built.camera = cameraObject->AddComponent<engine::Camera>();
    built.camera->fieldOfView = 60.0f;
    built.camera->backgroundColor = vec4(0.10f, 0.11f, 0.16f, 1.0f);

    // Items taken out of a cell or the shop travel under the board manager's parent.
    GameObject* area = world.CreateObject("FurnitureBoardArea");
    GameObject* root = world.CreateObject("FurnitureBoard", &area->transform());
    built.board = root->AddComponent<SlotsManagement>();
    built.board->draggableCamera = built.camera;

    for (int room = 0; room < kFurnitureRooms; ++room) {
        GameObject* roomObject = world.CreateObject(std::string("Room") + char('A' + room), &root->transform());
        auto* panel = roomObject->AddComponent<FurnitureSlotPanel>();
        // Row 1, column 1 is the middle of a 3 x 3 room, so the floor is centred there. The
        // floor's size also spells out 3 cells each way, so new row or column counts need changes
        // in both places. Being 0.04 narrower than three steps, the two floors leave a thin gap
        // between the rooms.
        const glm::vec3 middle = CellPosition(room, 1, 1);
        ui::RoundedShape(world, "Floor", &roomObject->transform(), ShapeRenderer::RoundedRectangle,
                         {3.0f * content::kFurnitureCellStep - 0.04f, 3.0f * content::kFurnitureCellStep + 0.1f}, middle,
                         room == 0 ? vec4(0.24f, 0.18f, 0.13f, 1.0f) : vec4(0.15f, 0.19f, 0.23f, 1.0f), 1);
        // Room, then row, then column: cellIndex below computes positions in built.cells from
        // exactly this order.
        for (int row = 0; row < kFurnitureRows; ++row)
            for (int column = 0; column < kFurnitureRoomColumns; ++column)
                built.cells.push_back(BuildCell(world, &roomObject->transform(), room, row, column, panel));
        built.rooms.push_back(panel);
    }
    // Called after the rooms and cells exist, because it reaches only the children present at that
    // moment.
    root->SetLayerRecursively(engine::Layers::NameToLayer("Board"));

    // The shop strip. It holds furniture only and rolls nothing: its component stays off, so the
    // first-frame starter roll of the merge board's shop does not clear the items placed here.
    GameObject* shopObject = world.CreateObject("FurnitureShop");
    shopObject->transform().SetPosition({0.0f, kShopY, 0.0f});
    built.shop = shopObject->AddComponent<ItemsCreatorSubPanels>();
    built.shop->SetEnabled(false);
    built.shop->itemSubSlotPrefab = content::kFurnitureShopCellTemplate;
    const float rows = float(kFurnitureShopRows);
    // With two rows the strip is 2.1 high and centred 0.5 below the shop's origin, halfway between
    // the rows at 0 and -1.
    ui::RoundedShape(world, "Strip", &shopObject->transform(), ShapeRenderer::RoundedRectangle,
                     {6.3f, 0.1f + rows * kShopRowStep}, {-0.1f, -0.5f * (rows - 1.0f) * kShopRowStep, 0.0f},
                     {0.18f, 0.12f, 0.08f, 0.95f}, 1);
    for (int row = 0; row < kFurnitureShopRows; ++row)
        for (float x : kShopCellX) {
            GameObject* cell = world.Instantiate(content::kFurnitureShopCellTemplate, &shopObject->transform());
            cell->transform().SetLocalPosition({x, -float(row) * kShopRowStep, 0.0f});
            auto* subSlot = cell->GetComponent<ItemSubSlots>();
            subSlot->itemCreatorSubPanel = built.shop;
            // The top row is appended first, so indices 0 to 3 are the cells that the negative
            // placements below refer to.
            built.shop->itemSubSlotList.push_back(subSlot);
        }
    shopObject->SetLayerRecursively(engine::Layers::NameToLayer("Board"));

    const int cellsPerRoom = kFurnitureRows * kFurnitureRoomColumns;
    // Turns room, row and column into an index into built.cells: Lamp_A at room 1, row 0, column 1
    // gives 9 + 0 + 1 = 10.
    auto cellIndex = [&](int room, int row, int column) { return room * cellsPerRoom + row * kFurnitureRoomColumns + column; };
    const Placement placements[] = {
        {"Chair_A", content::kChairTemplate, 0, cellIndex(0, 0, 0)}, {"Lamp_A", content::kLampTemplate, 2, cellIndex(1, 0, 1)},
        {"Sofa_A", content::kSofaTemplate, 0, cellIndex(0, 2, 0)},   {"Chair_C", content::kChairTemplate, 1, cellIndex(1, 1, 2)},
        {"Chair_B", content::kChairTemplate, 0, -1},                 {"Lamp_B", content::kLampTemplate, 0, -2},
        {"Lamp_C", content::kLampTemplate, 0, -3},                   {"Sofa_B", content::kSofaTemplate, 0, -4},
    };
    for (const Placement& placement : placements) {
        FurnitureItem* item = content::MakeFurnitureItem(world, placement.kind, placement.level);
        item->gameObject().SetName(placement.name);
        // Set for items standing in a room too, so that each one knows its shop.
        item->itemCreatorSubPanel = built.shop;
        if (placement.cell >= 0) {
            // Standing in a room as if dropped there: it holds its cells, and already lists them as
            // the cells it overlaps, so meeting them at the first step changes no look.
            FurnitureSlot* anchor = built.cells[size_t(placement.cell)];
            item->transform().SetParent(&area->transform());
            // The item's origin goes on its first, leftmost cell; a wider item extends to the
            // right from there.
            item->transform().SetPosition(anchor->transform().position());
            item->collisionActive = false;
            item->targetSlot = anchor;
            // Takes slotCount consecutive indices. Sofa_A starts at index 6 and also holds 7,
            // which are CellA20 and CellA21. Indices run on into the next row or room, so a wide
            // item must start far enough left to fit in its row.
            for (int i = 0; i < item->slotCount; ++i) {
                FurnitureSlot* cell = built.cells[size_t(placement.cell + i)];
                cell->currentItem = item;
                cell->spriteBG->color = cell->transparentColor;
                item->targetSlotList.push_back(cell);
            }
            // The item is listed once, with the room of its first cell, however many cells it
            // covers.
            if (FurnitureSlotPanel* panel = anchor->slotPanel.Get()) panel->itemInsideSlot.push_back(item);
            built.board->allFurnitureItemSlot.push_back(item);
        } else {
            // Undoes the encoding of Placement::cell: -3 becomes index 2.
            ItemSubSlots* cell = built.shop->itemSubSlotList[size_t(-1 - placement.cell)];
            item->transform().SetParent(&cell->transform());
            item->transform().SetPosition(cell->transform().position());
            item->targetSubSlot = cell;
            cell->currentFurnitureItem = item;
            built.shop->currentFurnitureItemList.push_back(item);
        }
        built.items.push_back(item);
    }
    return built;
}

namespace {
// The inner lambda drops the returned FurnitureBoard, which leaves a builder taking just the
// world, like those of the other scenes.
const engine::Registration registerFurnitureBoardScene([] {
    engine::Scenes::Register(kFurnitureBoardSceneName, [](engine::World& world) { BuildFurnitureBoard(world); });
});
}  // namespace

}  // namespace scenes

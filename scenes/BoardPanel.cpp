/*
 * Assembles the merge grid and the shop strip as two separate object trees and wires their
 * components together by pointer. Each cell is listed in three places: its row's panel, the
 * board's spawner or claw list, and the returned row-by-row vector, whose order the tutorial's
 * cell picks depend on. The grid comes first, then the tutorial that takes two of its cells, then
 * the shop, and the layers are set last, when all the children exist.
 */
#include "scenes/BoardPanel.h"

#include <string>

#include "board/ItemSubSlots.h"
#include "board/Items.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/MergeTutorialManager.h"
#include "board/Slots.h"
#include "board/SlotsManagement.h"
#include "board/SlotsPanel.h"
#include "content/board/BoardItems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "flow/OpenElasticManuel.h"
#include "units/PlayerManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec4;

// The board in the board phase and in battle (board root local y), and the grid's rows in it.
constexpr float kDownPos = -2.3f;
constexpr float kUpPos = -2.0f;
constexpr float kRowTop = 1.75f;
constexpr float kRowStep = 0.8f;
constexpr float kColumnStep = 0.9f;
constexpr float kShopY = -3.1f;
constexpr float kShopCellStep = 1.7f;

// Makes one cell with its collider, background and drop ring, and registers it with the row's
// panel; the caller files it in the other lists. The claw flag changes colours only.
Slots* BuildCell(engine::World& world, engine::Transform* parent, int row, int column, SlotsPanel* panel, bool claw) {
    GameObject* object = world.CreateObject("Cell" + std::to_string(row) + std::to_string(column), parent);
    // Columns are centred on column 2 and rows count downwards: row 2, column 0 lands at x = (0 -
    // 2) * 0.9 = -1.8 and y = 1.75 - 1.6 = 0.15.
    object->transform().SetLocalPosition({(float(column) - 2.0f) * kColumnStep, kRowTop - float(row) * kRowStep, 0.0f});
    auto* cell = object->AddComponent<Slots>();
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({content::kCellSize, content::kCellSize});
    box->SetIsTrigger(true);

    GameObject* sprites = world.CreateObject("Sprites", &object->transform());
    auto* bg = sprites->AddComponent<ShapeRenderer>();
    bg->shape = ShapeRenderer::RoundedRectangle;
    bg->size = {content::kCellSize, content::kCellSize};
    bg->cornerRadius = 0.1f;
    bg->sortingOrder = 2;
    auto* pop = sprites->AddComponent<OpenElasticManuel>();
    pop->firstSize = 1.0f;  // no pop when first shown

    GameObject* drop = world.CreateObject("DropEffect", &object->transform());
    auto* ring = drop->AddComponent<ShapeRenderer>();
    ring->shape = ShapeRenderer::Ring;
    ring->size = {content::kCellSize * 0.92f, content::kCellSize * 0.92f};
    ring->ringThickness = 0.03f;
    ring->color = {1.0f, 0.92f, 0.6f, 0.55f};
    ring->sortingOrder = 3;
    drop->SetActive(false);

    // slotID is shared by the five cells of a row, while slotNO is unique: row 1, column 2 gives 1
    // * 5 + 2 = 7, which is also the cell's index in the returned vector.
    cell->slotID = row;
    cell->slotNO = row * kBoardColumns + column;
    cell->slotPanel = panel;
    cell->spriteBG = bg;
    cell->dropEffect = drop;
    cell->openElasticManuel = pop;
    cell->spritesParentTR = &sprites->transform();
    cell->normalColor = claw ? vec4(0.20f, 0.24f, 0.32f, 0.9f) : vec4(0.36f, 0.27f, 0.19f, 0.9f);
    // Only the spawner cells light up under a drag (the claw cells' own highlight has no caller),
    // so a claw cell an item passes over keeps its look.
    cell->highLightColor = claw ? cell->normalColor : vec4(0.85f, 0.70f, 0.35f, 0.95f);
    cell->selectableColor = {0.35f, 0.80f, 0.40f, 0.95f};
    cell->noneSelectableColor = {0.55f, 0.30f, 0.28f, 0.95f};
    cell->fullColor = {0.90f, 0.35f, 0.25f, 0.95f};
    // "Transparent" is the cell with no feedback on it: an item flying back to the shop sets it on
    // every cell it crosses, and nothing sets another colour until the next drag.
    cell->transparentColor = cell->normalColor;
    bg->color = cell->normalColor;
    panel->allSlots.push_back(cell);
    return cell;
}

}  // namespace

BoardPanel BuildBoardPanel(engine::World& world, engine::Camera* draggableCamera, engine::Button* battleButton,
                           PlayerManager* registry) {
    BoardPanel built;
    // The registry keeps the address of the table, not a copy, and a null registry just skips this
    // step.
    if (registry) registry->_spawnersData = &content::BoardSpawnersData();
    GameObject* holder = world.CreateObject("MergeBoardArea");
    GameObject* root = world.CreateObject("MergeBoard", &holder->transform());
    root->transform().SetLocalPosition({0.0f, kDownPos, 0.0f});
    SlotsManagement* board = root->AddComponent<SlotsManagement>();
    board->draggableCamera = draggableCamera;
    board->battleButton = battleButton;
    board->upPos = kUpPos;
    board->downPos = kDownPos;
    // The button starts locked because the board decides when a battle may begin.
    if (battleButton) battleButton->interactable = false;

    for (int row = 0; row < kBoardRows; ++row) {
        GameObject* group = world.CreateObject("CellGroup" + std::to_string(row), &root->transform());
        auto* panel = group->AddComponent<SlotsPanel>();
        // With three rows, rows 0 and 1 feed the spawner list (ten cells) and row 2 the claw list
        // (five).
        const bool claw = row == kBoardRows - 1;
        for (int column = 0; column < kBoardColumns; ++column) {
            Slots* cell = BuildCell(world, &group->transform(), row, column, panel, claw);
            (claw ? board->clawSlots : board->spawnerSlots).push_back(cell);
            built.cells.push_back(cell);
        }
    }

    GameObject* tutorialObject = world.CreateObject("MergeTutorial", &holder->transform());
    auto* tutorial = tutorialObject->AddComponent<MergeTutorialManager>();
    // Indices 2 and 7 are the middle cells of the top two rows, one directly above the other, both
    // spawner cells.
    tutorial->first_Slot_TR = &built.cells[2]->transform();
    tutorial->sec_Slot_TR = &built.cells[kBoardColumns + 2]->transform();

    // The shop strip.
    GameObject* shopObject = world.CreateObject("ItemShop");
    // The shop is its own root rather than a child of the board's holder, so it stays put when the
    // board slides.
    shopObject->transform().SetLocalPosition({0.0f, kShopY, 0.0f});
    auto* shop = shopObject->AddComponent<ItemsCreatorSubPanels>();
    shop->itemPoolSetting = content::BoardItemPools();
    shop->itemSubSlotPrefab = content::kShopCellTemplate;
    // The count matches the three cells added to itemSubSlotList below.
    shop->generateItemCount = 3;
    shop->generateFurnitureCount = 0;
    GameObject* background = world.CreateObject("ShopBackground", &shopObject->transform());
    background->transform().SetLocalPosition({0.0f, -0.12f, 0.0f});
    auto* strip = background->AddComponent<ShapeRenderer>();
    strip->shape = ShapeRenderer::RoundedRectangle;
    strip->size = {5.6f, 1.32f};
    strip->cornerRadius = 0.18f;
    strip->color = {0.18f, 0.12f, 0.08f, 0.95f};
    strip->sortingOrder = 1;
    shop->backgroundPanelGO = background;
    for (int i = 0; i < 3; ++i) {
        // The cells sit on the strip, so they hide with it while a battle runs.
        GameObject* cell = world.Instantiate(content::kShopCellTemplate, &background->transform());
        // The 0.12 cancels the background's -0.12, so the cells sit level with the shop root, at x
        // = -1.7, 0 and 1.7.
        cell->transform().SetLocalPosition({(float(i) - 1.0f) * kShopCellStep, 0.12f, 0.0f});
        auto* subSlot = cell->GetComponent<ItemSubSlots>();
        subSlot->itemCreatorSubPanel = shop;
        shop->itemSubSlotList.push_back(subSlot);
    }

    // The layer goes on after the children exist, since a recursive pass can't reach objects made
    // later; the battle camera masks this layer out.
    holder->SetLayerRecursively(engine::Layers::NameToLayer("Board"));
    shopObject->SetLayerRecursively(engine::Layers::NameToLayer("Board"));
    built.board = board;
    built.shop = shop;
    built.tutorial = tutorial;
    return built;
}

}  // namespace scenes

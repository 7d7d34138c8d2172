#pragma once
// The board items as the game authors them: one template per item kind (each with a look per
// merge level), the shop's pools, the per-level tables, and the shop cell template.

#include <string>
#include <vector>

#include "board/ItemTypes.h"
#include "board/ItemsPoolSettings.h"
#include "board/SpawnerType.h"
#include "board/SpawnersData.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// One board-item kind: its identity, price, weight and look.
struct BoardItemKind {
    std::string templateName;   ///< registered template name
    std::string title;          ///< name shown by the stats popup
    std::string explain;        ///< what the item does, shown by the stats popup
    ItemTypes type = ItemTypes::SoldierSpawner;
    SpawnerType soldier = SpawnerType::SoldierStandard;  ///< soldier spawners only
    int itemId = 0;             ///< merge identity
    int cost = 10;              ///< price in money
    int weight = 1;             ///< selectionProbability
    bool ability = false;       ///< isAbilityItem
    bool claw = false;          ///< carries a claw machine per merge level (isClaw)
    bool magnet = false;        ///< carries a magnet machine per merge level (isMagnet)
    bool spear = false;         ///< carries a spear machine per merge level (isSpearCollect)
    const char* glyph = "";     ///< the mark in the middle of the look
    float r = 1.0f, g = 1.0f, b = 1.0f;  ///< the kind's colour
};

/// Every board-item kind, soldiers first.
const std::vector<BoardItemKind>& BoardItemKinds();
/// The template name of a soldier item / a booster or weapon item.
std::string SoldierItemTemplate(SpawnerType soldier);
std::string BoardItemTemplate(ItemTypes type);
/// Builds the board item registered as `templateName`; nullptr when no kind has that name.
engine::GameObject* BuildBoardItem(engine::World& world, const std::string& templateName);
/// The shop's pools.
ItemsPoolSettings BoardItemPools();
/// The per-level tables of every item kind, up to merge level 2.
const SpawnersData& BoardSpawnersData();
/// Names of the collector items' templates.
inline const char* kClawItemTemplate = "BoardItem_Claw";
inline const char* kMagnetItemTemplate = "BoardItem_Magnet";
inline const char* kSpearItemTemplate = "BoardItem_Spear";
/// Name of the shop cell template.
inline const char* kShopCellTemplate = "ShopCell";
/// Side of a board cell and of the shop window, world units.
constexpr float kCellSize = 0.76f;

}  // namespace content

#pragma once
// The furniture items as the game authors them: one template per kind (a picture per level and a
// merge effect per merge), and the shop cell the furniture shop adds when it runs out of cells.
//
// A one-cell item is centred on its origin; a two-cell item has its origin on its left cell and
// reaches one cell to the right, so that sliding it onto the nearest cell it covers lays it over
// that cell and the next.

#include <string>
#include <vector>

namespace engine {
class World;
}
class FurnitureItem;

namespace content {

/// One furniture kind.
struct FurnitureKind {
    std::string templateName;  ///< registered template name
    int itemId = 0;            ///< merge identity
    int itemMaxLevel = 2;      ///< bound of the additive merge; one picture per level below it
    int slotCount = 1;         ///< cells the item covers
    const char* glyph = "";    ///< the mark in the middle of the picture
    float r = 1.0f, g = 1.0f, b = 1.0f;  ///< the kind's colour
};

/// Every furniture kind.
const std::vector<FurnitureKind>& FurnitureKinds();
/// Template names of the kinds.
inline const char* kChairTemplate = "Furniture_Chair";
inline const char* kLampTemplate = "Furniture_Lamp";
inline const char* kSofaTemplate = "Furniture_Sofa";
/// Name of the furniture shop's cell template.
inline const char* kFurnitureShopCellTemplate = "FurnitureShopCell";
/// Side of a furniture cell, and the distance between two cells of one room, world units.
constexpr float kFurnitureCellSize = 0.76f;
constexpr float kFurnitureCellStep = 0.9f;
/// Sorting order of the pictures at rest (cells draw below it).
constexpr int kFurnitureOrder = 10;

/// Makes an item of the kind registered as `templateName` at `level`; nullptr when no kind has
/// that name.
FurnitureItem* MakeFurnitureItem(engine::World& world, const std::string& templateName, int level);

}  // namespace content

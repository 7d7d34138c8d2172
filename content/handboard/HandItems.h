#pragma once
// The hand items as the game authors them: one template per kind (a look and a gun per merge
// level, with its cooldown fill, turning icon and cracks; the hand images; the break-apart
// pieces), the creator's pool and the parking cell template.

#include <string>
#include <vector>

#include "handboard/ItemPoolSettings.h"

namespace content {

/// One hand-item kind: its identity and look.
struct HandItemKind {
    std::string templateName;  ///< registered template name
    std::string title;         ///< itemName
    int itemId = 0;            ///< merge identity
    int weight = 1;            ///< selectionProbability
    const char* glyph = "";    ///< the mark in the middle of the look
    const char* gun = "";      ///< template of the hero gun every level carries
    float r = 1.0f, g = 1.0f, b = 1.0f;  ///< the kind's colour
};

/// Every hand-item kind.
const std::vector<HandItemKind>& HandItemKinds();
/// The creator's pool record.
ItemPoolSettings HandItemPools();
/// Merge levels of every authored kind (levels 0 .. kHandItemLevels - 1).
constexpr int kHandItemLevels = 6;
/// Name of the creator-row parking cell template.
inline const char* kParkingCellTemplate = "HandParkingCell";
/// Damage of a level's gun over its template's, per merge level: level L deals (1 + L x this) times.
constexpr float kGunDamagePerLevel = 0.5f;
/// Radius of a hand item's contact circle, world units.
constexpr float kHandItemRadius = 0.42f;

}  // namespace content

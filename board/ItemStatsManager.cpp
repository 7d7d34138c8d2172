/*
 * Fills the stats popup from one item, shows it and hides it again. Both ways switch
 * Globals::itemClickActive, which the items test before they take a press or follow a drag.
 */
#include "board/ItemStatsManager.h"

#include <cstdio>

#include "board/Items.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "flow/Globals.h"
#include "uikit/Display.h"

namespace {

// Circle and Ring both become Circle, and a shape without a case of its own falls back to the
// rounded rectangle.
engine::Image::Shape ImageShapeOf(engine::ShapeRenderer::Shape shape) {
    switch (shape) {
        case engine::ShapeRenderer::Rectangle: return engine::Image::Rectangle;
        case engine::ShapeRenderer::Circle:
        case engine::ShapeRenderer::Ring: return engine::Image::Circle;
        default: return engine::Image::RoundedRectangle;
    }
}

}  // namespace

void ItemStatsManager::Start() {
    engine::CheckRequired(*this, "ItemStatsManager",
                          {{"statsPanelGO", statsPanelGO}, {"iconImage", iconImage}, {"itemNameText", itemNameText},
                           {"itemExplainText", itemExplainText}, {"itemTypeNameText", itemTypeNameText},
                           {"itemLevelText", itemLevelText}, {"itemCooldownText", itemCooldownText},
                           {"itemValueText", itemValueText}});
}

std::string ItemStatsManager::GeneralNumber(float seconds) {
    char text[32];
    // For example 2.5 gives "2.5" and 3.0 gives "3"; very large or small values switch to an
    // exponent and still fit the buffer.
    std::snprintf(text, sizeof text, "%.7G", double(seconds));
    return text;
}

void ItemStatsManager::InitializeStats(Items* item) {
    // A null item must leave before the flag is cleared, or the board would stay locked with no
    // panel to close.
    if (!item) return;
    Globals::itemClickActive = false;
    ui::Show(statsPanelGO, true);
    if (engine::Image* icon = iconImage.Get())
        if (const engine::ShapeRenderer* sprite = item->itemImgSprite.Get()) {
            icon->shape = ImageShapeOf(sprite->shape);
            icon->color = sprite->color;
        }
    ui::SetText(itemNameText, item->itemName);
    ui::SetText(itemExplainText, item->itemExplainName);
    ui::SetText(itemTypeNameText, item->itemTypeName);
    ui::SetText(itemLevelText, "Merge " + std::to_string(item->itemMergeLevel + 1));
    // ItemBehaviour::Start writes cooldownTime after reading its table.
    ui::SetText(itemCooldownText, GeneralNumber(item->cooldownTime) + "s");
    ui::SetText(itemValueText, "");
}

void ItemStatsManager::StatsClose() {
    Globals::itemClickActive = true;
    ui::Show(statsPanelGO, false);
}

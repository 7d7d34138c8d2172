/*
 * Lays out the item popup on a canvas of its own and gives the ItemStatsManager a pointer to each
 * part it has to fill. The texts are created empty and the icon is plain white, so the popup has
 * nothing to show until the manager sets them. The whole panel is left hidden, and its CLOSE
 * button calls back into the same manager.
 */
#include "scenes/ItemStatsPopup.h"

#include "board/ItemStatsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

using glm::vec4;
using ui::At;
using namespace ui::theme;

ItemStatsManager* BuildItemStatsPopup(engine::World& world) {
    // Over the HUD and the tutorial, under the end panels and settings; the dim takes the
    // touches meant for the HUD under it.
    engine::GameObject* canvas = ui::ScreenCanvas(world, "ItemStatsCanvas", 25);
    // The manager sits on the canvas, not on the panel it shows and hides, so hiding the panel
    // does not deactivate the manager with it.
    auto* stats = canvas->AddComponent<ItemStatsManager>();
    const ui::DimmedCard popup = ui::Popup(world, "ItemStatsPanel", &canvas->transform(), {0.0f, 80.0f}, {980.0f, 900.0f});
    engine::Transform* card = &popup.card->transform();
    const vec4 soft{0.85f, 0.87f, 0.95f, 1.0f};

    // Card parts anchored at {0.5, 1.0} are measured down from the middle of its top edge, so a
    // more negative y is lower: the frame is at -170, the name at -340 and the value row at -670.
    engine::Image* frame = ui::Panel(world, "IconFrame", card, At({0.5f, 1.0f}, {0.0f, -170.0f}, {220.0f, 220.0f}),
                                     kTrack, engine::Image::RoundedRectangle, 40.0f);
    // The frame and the icon are decoration and are taken out of touch handling, so neither
    // catches a tap.
    frame->raycastTarget = false;
    stats->iconImage = ui::Panel(world, "ItemIcon", &frame->transform(), ui::Fill(30.0f), vec4(1.0f),
                                 engine::Image::RoundedRectangle, 30.0f);
    stats->iconImage->raycastTarget = false;
    stats->itemNameText = ui::Label(world, "ItemName", card, At({0.5f, 1.0f}, {0.0f, -340.0f}, {800.0f, 90.0f}), "",
                                    kFontHeading, kCream);
    stats->itemTypeNameText = ui::Label(world, "ItemType", card, At({0.5f, 1.0f}, {0.0f, -415.0f}, {800.0f, 60.0f}),
                                        "", kFontSmall, kWarm);
    stats->itemExplainText = ui::Label(world, "ItemExplain", card, At({0.5f, 1.0f}, {0.0f, -500.0f}, {900.0f, 90.0f}),
                                       "", 36.0f, soft, engine::TextAnchor::MiddleCenter, false);
    // Level and cooldown share the row at -600. Their centres are 400 apart and each is 360 wide,
    // which leaves a gap of 40; wider texts would run into each other.
    stats->itemLevelText = ui::Label(world, "ItemLevel", card, At({0.5f, 1.0f}, {-200.0f, -600.0f}, {360.0f, 80.0f}),
                                     "", kFontBody, kStar);
    stats->itemCooldownText = ui::Label(world, "ItemCooldown", card,
                                        At({0.5f, 1.0f}, {200.0f, -600.0f}, {360.0f, 80.0f}), "", kFontBody, kSky);
    stats->itemValueText = ui::Label(world, "ItemValue", card, At({0.5f, 1.0f}, {0.0f, -670.0f}, {800.0f, 60.0f}), "",
                                     kFontSmall, soft);
    // Anchored to the bottom edge instead: on a card 900 high, 110 from the bottom is 790 from the
    // top, 120 below the value row. Making the card shorter brings the two together.
    engine::Button* close =
        ui::Button(world, "StatsCloseButton", card, At({0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 130.0f}), "CLOSE", kWarm,
                   kFontButton);
    close->onClick.Add(stats, &ItemStatsManager::StatsClose);

    // The manager gets the dim and not the card, so that the darkened background and the card
    // appear and disappear together.
    stats->statsPanelGO = &popup.dim->gameObject();
    popup.dim->gameObject().SetActive(false);
    return stats;
}

}  // namespace scenes

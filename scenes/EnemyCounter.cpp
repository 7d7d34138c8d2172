/*
 * Builds a small HUD chip with an icon and a number, stores the chip and its text in the battle
 * registry, and leaves the chip hidden.
 */
#include "scenes/EnemyCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BattleManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"
#include "units/PlayerManager.h"

namespace scenes {

using ui::At;
using namespace ui::theme;

EnemyCounter BuildEnemyCounter(engine::World& world, engine::Transform* hud, const BattleManagers& managers) {
    EnemyCounter counter;
    counter.chip = ui::Panel(world, "EnemyCountPanel", hud, At({1.0f, 1.0f}, {-258.0f, -195.0f}, {200.0f, 76.0f}), kChip,
                             engine::Image::RoundedRectangle, 40.0f);
    engine::Image* icon = ui::Panel(world, "EnemyCountIcon", &counter.chip->transform(),
                                    At({0.0f, 0.5f}, {42.0f, 0.0f}, {62.0f, 62.0f}), kBad, engine::Image::Circle);
    ui::Label(world, "Glyph", &icon->transform(), ui::Fill(), "\u2694", 40.0f, kInk);
    // The text area is 90 narrower than the chip and shifted 36 to the right: of the width of 200
    // it takes 81 to 191, beside the icon, which ends at 73.
    counter.text = ui::Label(world, "EnemyCountText", &counter.chip->transform(),
                             ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {36.0f, 0.0f}, {-90.0f, 0.0f}}, "0", kFontCaption);
    // The registry must exist before this call; it gets the text and the panel object separately.
    managers.registry->enemyCountText = counter.text;
    managers.registry->enemyCountPanelGO = &counter.chip->gameObject();
    counter.chip->gameObject().SetActive(false);
    return counter;
}

}  // namespace scenes

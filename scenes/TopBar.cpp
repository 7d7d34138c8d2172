/*
 * Builds the strip across the top of the HUD and hands its parts to the managers that update them.
 * BuildTopBar makes the three counters through CounterChip, adds the level label, wave panel and
 * settings button, then stores the same pointers both in the returned TopBar and in the level, UI
 * and settings managers. Those managers must exist before the call, since they are dereferenced
 * without a check. BuildUnlockPopups later takes the money and star chips from the returned
 * struct.
 */
#include "scenes/TopBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "flow/SettingsManager.h"
#include "flow/UIManager.h"
#include "scenes/MainManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::Transform;
using engine::World;
using glm::vec4;
using ui::At;
using ui::Fill;
using namespace ui::theme;

struct Counter {
    engine::Image* chip = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* text = nullptr;
};

/// A chip with a round or rounded icon on its left and a right-aligned number.
Counter CounterChip(World& world, const std::string& name, Transform* parent, const ui::Place& place,
                    const vec4& iconColor, const std::string& glyph, engine::Image::Shape iconShape) {
    Counter counter;
    counter.chip = ui::Panel(world, name, parent, place, kChip, engine::Image::RoundedRectangle, 48.0f);
    // Icon, glyph and number all scale from the chip's height, so a place passed in needs a real
    // height in size.y rather than a stretch offset. At 104 high the icon is about 85 across with
    // its middle 57 from the left edge.
    const float h = place.size.y;
    counter.icon = ui::Panel(world, name + "Icon", &counter.chip->transform(),
                             At({0.0f, 0.5f}, {h * 0.55f, 0.0f}, {h * 0.82f, h * 0.82f}), iconColor, iconShape, 14.0f);
    ui::Label(world, "Glyph", &counter.icon->transform(), Fill(), glyph, h * 0.5f, kInk);
    // Stretched over the chip, then narrowed by 1.2 heights and shifted right by half a height.
    // For a 350 by 104 chip the text runs from about 114 to 340, clear of the icon, which ends
    // near 100.
    counter.text = ui::Label(world, name + "Text", &counter.chip->transform(),
                             ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {h * 0.5f, 0.0f}, {-h * 1.2f, 0.0f}}, "0", h * 0.56f,
                             vec4(1.0f), engine::TextAnchor::MiddleRight);
    return counter;
}

}  // namespace

TopBar BuildTopBar(World& world, Transform* hud, const MainManagers& managers) {
    TopBar bar;
    bar.root = ui::Node(world, "TopBar", hud, ui::Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 250.0f}, {0.5f, 1.0f}});
    Transform* at = &bar.root->transform();

    // Offsets run from the bar's corners to the chip's middle: 205 less half of 350 leaves a 30
    // margin. The star chip mirrors this on the right, and the narrower soul chip uses 155 less
    // 125 to keep the same left edge.
    const Counter money = CounterChip(world, "MoneyPanel", at, At({0.0f, 1.0f}, {205.0f, -80.0f}, {350.0f, 104.0f}), kMoney,
                                      "$", engine::Image::RoundedRectangle);
    const Counter star = CounterChip(world, "StarPanel", at, At({1.0f, 1.0f}, {-205.0f, -80.0f}, {350.0f, 104.0f}), kStar,
                                     "\u2605", engine::Image::Circle);
    const Counter soul = CounterChip(world, "SoulPanel", at, At({0.0f, 1.0f}, {155.0f, -195.0f}, {250.0f, 76.0f}), kSoul,
                                     "\u2620", engine::Image::Circle);
    bar.moneyPanel = &money.chip->gameObject();
    bar.starPanel = &star.chip->gameObject();
    bar.moneyIcon = &money.icon->transform();
    bar.starIcon = &star.icon->transform();
    bar.moneyText = money.text;
    bar.starText = star.text;
    bar.soulText = soul.text;
    bar.levelText = ui::Label(world, "LevelText", at, At({0.5f, 1.0f}, {0.0f, -80.0f}, {420.0f, 104.0f}), "Level 1",
                              kFontHeading);
    bar.wavePanel = ui::Panel(world, "WavePanel", at, At({0.5f, 1.0f}, {0.0f, -190.0f}, {340.0f, 84.0f}), kChip,
                              engine::Image::RoundedRectangle, 42.0f);
    bar.waveText = ui::Label(world, "WaveText", &bar.wavePanel->transform(), Fill(), "", kFontBody);
    bar.settingsButton = ui::Button(world, "SettingsButton", at, At({1.0f, 1.0f}, {-85.0f, -195.0f}, {110.0f, 110.0f}),
                                    "\u2699", kChip, kFontBigButton);

    // The managers receive the very objects returned in the bar, so a widget replaced later has to
    // be replaced in both places.
    LevelManager& level = *managers.level;
    level.levelText = bar.levelText;
    level.waveText = bar.waveText;
    level.wavePanelGO = &bar.wavePanel->gameObject();
    UIManager& uiManager = *managers.ui;
    uiManager.moneyImg_TR = bar.moneyIcon;
    uiManager.starImg_TR = bar.starIcon;
    uiManager.soulText = bar.soulText;
    uiManager.moneyText = bar.moneyText;
    uiManager.starText = bar.starText;
    managers.settings->settingsButtonGO = &bar.settingsButton->gameObject();
    bar.settingsButton->onClick.Add(managers.settings, &SettingsManager::SettingsOpen_Click);
    return bar;
}

}  // namespace scenes

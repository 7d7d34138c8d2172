/*
 * Builds the win and fail screens from one shared routine and hands their widgets to the UI
 * manager, which can then reach the texts, bars and buttons. The two panels differ in names,
 * title, accent colour, caption and the handler their button calls. Both stay hidden after
 * building.
 */
#include "scenes/EndPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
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

// Lays out one panel from the top down on a dimmed popup card. The object names of the texts and
// the bar start with the panel's name, so the two panels' widgets stay distinct.
EndPanel BuildEndPanel(World& world, const std::string& name, Transform* parent, const std::string& title,
                       const vec4& accent, const std::string& buttonName, const std::string& caption) {
    EndPanel panel;
    const ui::DimmedCard popup = ui::Popup(world, name, parent, {0.0f, 60.0f}, {880.0f, 1040.0f});
    panel.root = &popup.dim->gameObject();
    Transform* at = &popup.card->transform();
    engine::Image* header = ui::Panel(world, "Header", at, At({0.5f, 1.0f}, {0.0f, 0.0f}, {760.0f, 150.0f}), accent,
                                      engine::Image::RoundedRectangle, 50.0f);
    ui::Label(world, "Title", &header->transform(), Fill(), title, kFontBigButton);
    // The texts start with placeholders such as LV1 and Wave 1/1 until real values are written.
    panel.levelText = ui::Label(world, name + "LevelText", at, At({0.5f, 1.0f}, {0.0f, -200.0f}, {700.0f, 120.0f}),
                                "LV1", kFontHeadline, kStar);
    panel.waveText = ui::Label(world, name + "WaveText", at, At({0.5f, 1.0f}, {0.0f, -320.0f}, {700.0f, 80.0f}),
                               "Wave 1/1", 60.0f);
    panel.bar = ui::Bar(world, name + "Progress", at, At({0.5f, 1.0f}, {0.0f, -420.0f}, {700.0f, 60.0f}), kTrack, accent);
    engine::Image* reward = ui::Panel(world, "Reward", at, At({0.5f, 1.0f}, {0.0f, -580.0f}, {460.0f, 140.0f}), kChip,
                                      engine::Image::RoundedRectangle, 60.0f);
    engine::Image* star = ui::Panel(world, "RewardStar", &reward->transform(),
                                    At({0.0f, 0.5f}, {80.0f, 0.0f}, {104.0f, 104.0f}), kStar, engine::Image::Circle);
    ui::Label(world, "Glyph", &star->transform(), Fill(), "\u2605", 64.0f, kInk);
    // The label stretches over the chip but is 160 narrower and shifted 60 to the right: on a
    // width of 460 it runs from 140 to 440, clear of the star, which ends at 132.
    panel.reward = ui::Label(world, name + "RewardText", &reward->transform(),
                             ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 0.0f}, {-160.0f, 0.0f}}, "0", 84.0f, vec4(1.0f),
                             engine::TextAnchor::MiddleCenter);
    panel.button = ui::Button(world, buttonName, at, At({0.5f, 0.0f}, {0.0f, 150.0f}, {560.0f, 170.0f}), caption, accent,
                              kFontButton);
    // The root is the dim behind the card, so switching this one object shows or hides the whole
    // popup.
    panel.root->SetActive(false);
    return panel;
}

}  // namespace

EndPanels BuildEndPanels(World& world, Transform* overlay, const MainManagers& managers) {
    EndPanels panels;
    panels.win = BuildEndPanel(world, "CompletePanel", overlay, "LEVEL COMPLETE", kGood, "NextButton", "NEXT");
    panels.fail = BuildEndPanel(world, "FailPanel", overlay, "LEVEL FAILED", kBad, "RestartButton", "RESTART");

    // managers.ui must be set before this call, since every widget below is stored through it.
    UIManager& uiManager = *managers.ui;
    uiManager.completeButton = panels.win.button;
    uiManager.completePanelGO = panels.win.root;
    uiManager.earnedMoney_inLevelText = panels.win.reward;
    uiManager.completeWaveProgress = panels.win.bar;
    uiManager.complete_waveText = panels.win.waveText;
    uiManager.complete_LevelText = panels.win.levelText;
    // The fail panel's fields mirror the win panel's; for the reward text it is the one ending in
    // _2.
    uiManager.failButton = panels.fail.button;
    uiManager.failPanelGO = panels.fail.root;
    uiManager.earnedMoney_inLevelText_2 = panels.fail.reward;
    uiManager.failWaveProgress = panels.fail.bar;
    uiManager.fail_waveText = panels.fail.waveText;
    uiManager.fail_LevelText = panels.fail.levelText;
    panels.win.button->onClick.Add(&uiManager, &UIManager::NextLevelButton);
    panels.fail.button->onClick.Add(&uiManager, &UIManager::RestartLevelButton);
    return panels;
}

}  // namespace scenes

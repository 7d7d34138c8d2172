/*
 * Builds the settings popup, hidden at first, and wires it to the settings manager in both
 * directions. Clicks on the toggles and on Close call the manager's methods, and the manager gets
 * pointers to the animator, the root and each toggle button so that it can change what is shown.
 * BuildToggleRow makes one row and connects its two buttons, then BuildSettingsPanel passes the
 * resulting pair on.
 */
#include "scenes/SettingsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/SettingsManager.h"
#include "scenes/MainManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::Transform;
using engine::World;
using glm::vec4;
using ui::At;
using namespace ui::theme;

// The two member pointers let one function serve all three features: `open` runs when the opener
// is tapped, `close` when the closer is. `y` is measured from the card's top edge, so it is
// negative.
TogglePair BuildToggleRow(World& world, Transform* card, const std::string& feature, float y, SettingsManager* settings,
                          void (SettingsManager::*open)(), void (SettingsManager::*close)()) {
    ui::Label(world, feature + "Label", card, At({0.0f, 1.0f}, {250.0f, y}, {380.0f, 110.0f}), feature, kFontRow,
              vec4(1.0f), engine::TextAnchor::MiddleLeft);
    // The caption tells the current state, not the action: the button that turns the feature on
    // reads OFF, as it shows while the feature is off. Both buttons occupy the same rectangle, so
    // just one of a pair should be active at a time; this function leaves both active.
    engine::Button* opener = ui::Button(world, feature + "OnButton", card, At({1.0f, 1.0f}, {-190.0f, y}, {240.0f, 110.0f}),
                                        "OFF", kMuted, kFontBody);
    engine::Button* closer = ui::Button(world, feature + "OffButton", card, At({1.0f, 1.0f}, {-190.0f, y}, {240.0f, 110.0f}),
                                        "ON", kGood, kFontBody);
    opener->onClick.Add(settings, open);
    closer->onClick.Add(settings, close);
    return {&opener->gameObject(), &closer->gameObject()};
}

}  // namespace

// managers.settings has to be set before this call, as it is used without a null check.
SettingsPanel BuildSettingsPanel(World& world, Transform* overlay, const MainManagers& managers) {
    SettingsManager* settings = managers.settings;
    SettingsPanel panel;
    const ui::DimmedCard popup = ui::Popup(world, "SettingsPanel", overlay, {0.0f, 80.0f}, {800.0f, 820.0f});
    panel.root = &popup.dim->gameObject();
    // The animator sits on the card and not on the dimmed screen, so its poses act on the card.
    panel.animator = popup.card->gameObject().AddComponent<engine::Animator>();
    panel.animator->SetPose("close", engine::AnimatorPose{0.5f, 0.7f, vec4(1.0f)});
    Transform* at = &popup.card->transform();
    ui::Label(world, "Title", at, At({0.5f, 1.0f}, {0.0f, -90.0f}, {700.0f, 110.0f}), "SETTINGS", kFontBanner);
    // Rows are 150 apart, at -250, -400 and -550; with buttons 110 high that leaves a gap of 40.
    panel.vibration = BuildToggleRow(world, at, "Vibration", -250.0f, settings, &SettingsManager::VibrationOpener_Click,
                                     &SettingsManager::VibrationCloser_Click);
    panel.sound = BuildToggleRow(world, at, "Sound", -400.0f, settings, &SettingsManager::SoundOpener_Click,
                                 &SettingsManager::SoundCloser_Click);
    panel.music = BuildToggleRow(world, at, "Music", -550.0f, settings, &SettingsManager::MusicOpener_Click,
                                 &SettingsManager::MusicCloser_Click);
    panel.closeButton = ui::Button(world, "SettingsCloseButton", at, At({0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 130.0f}),
                                   "CLOSE", kWarm, kFontRow);
    panel.root->SetActive(false);

    settings->panelAnimator = panel.animator;
    settings->settingsPanelGO = panel.root;
    // Each opener and closer must reach the field of its own feature, or a tap would switch the
    // buttons of another row.
    settings->vibButtonOpener = panel.vibration.opener;
    settings->vibButtonCloser = panel.vibration.closer;
    settings->soundButtonOpener = panel.sound.opener;
    settings->soundButtonCloser = panel.sound.closer;
    settings->musicButtonOpener = panel.music.opener;
    settings->musicButtonCloser = panel.music.closer;
    panel.closeButton->onClick.Add(settings, &SettingsManager::SettingsClose_Click);
    return panel;
}

}  // namespace scenes

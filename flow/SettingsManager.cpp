/*
 * Turns button presses into stored flags and matching button visibility. The toggle presses, and
 * Start's replay of the saved choices, go through Toggle, so the stored value and the visible
 * button of a pair change together. Opening the panel is immediate, while closing waits in a
 * routine for the animation before the panel and the settings button swap.
 */
#include "flow/SettingsManager.h"

#include "engine/core/Wiring.h"
#include "engine/settings/Settings.h"
#include "uikit/Display.h"

using ui::Show;

namespace {
constexpr double kCloseDelay = 1.0;  // seconds the close animation plays before the panel hides

/// Stores a toggle and shows the one button of its pair that fits the new state.
void Toggle(const char* key, bool off, const engine::Handle<engine::GameObject>& opener,
            const engine::Handle<engine::GameObject>& closer) {
    engine::Settings::SetInt(key, off ? 1 : 0);
    // Example: VibrationCloser_Click passes off as true, so 1 is stored, the opener appears and
    // the closer hides.
    Show(opener, off);
    Show(closer, !off);
}
}  // namespace

void SettingsManager::Start() {
    engine::CheckRequired(*this, "SettingsManager",
                          {{"panelAnimator", panelAnimator}, {"settingsButtonGO", settingsButtonGO},
                           {"settingsPanelGO", settingsPanelGO}, {"vibButtonOpener", vibButtonOpener},
                           {"vibButtonCloser", vibButtonCloser}, {"soundButtonOpener", soundButtonOpener},
                           {"soundButtonCloser", soundButtonCloser}, {"musicButtonOpener", musicButtonOpener},
                           {"musicButtonCloser", musicButtonCloser}});
    // A missing key reads as 0, so each feature starts switched on. A nonzero value counts as off,
    // and replaying the click stores it back as 1.
    if (engine::Settings::GetInt("vibrationclose", 0) != 0) VibrationCloser_Click();
    else VibrationOpener_Click();
    if (engine::Settings::GetInt("soundclose", 0) != 0) SoundCloser_Click();
    else SoundOpener_Click();
    if (engine::Settings::GetInt("musicclose", 0) != 0) MusicCloser_Click();
    else MusicOpener_Click();
}

void SettingsManager::SettingsOpen_Click() {
    Show(settingsPanelGO, true);
    Show(settingsButtonGO, false);
}

void SettingsManager::SettingsClose_Click() {
    if (engine::Animator* animator = panelAnimator.Get()) animator->SetTrigger("close");
    // The delayed swap starts even without an animator, so the panel still closes.
    StartRoutine(CloseLater());
}

engine::Routine SettingsManager::CloseLater() {
    co_await engine::WaitForSeconds(kCloseDelay);
    Show(settingsPanelGO, false);
    Show(settingsButtonGO, true);
}

void SettingsManager::VibrationOpener_Click() { Toggle("vibrationclose", false, vibButtonOpener, vibButtonCloser); }
void SettingsManager::VibrationCloser_Click() { Toggle("vibrationclose", true, vibButtonOpener, vibButtonCloser); }
void SettingsManager::SoundOpener_Click() { Toggle("soundclose", false, soundButtonOpener, soundButtonCloser); }
void SettingsManager::SoundCloser_Click() { Toggle("soundclose", true, soundButtonOpener, soundButtonCloser); }
void SettingsManager::MusicOpener_Click() { Toggle("musicclose", false, musicButtonOpener, musicButtonCloser); }
void SettingsManager::MusicCloser_Click() { Toggle("musicclose", true, musicButtonOpener, musicButtonCloser); }

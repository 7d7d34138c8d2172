#pragma once
// The settings panel: three on/off toggles (vibration, sound, music) stored as integers under
// "vibrationclose", "soundclose" and "musicclose" (1: the feature is off). Each toggle is a pair
// of buttons: the "turn on" button shows while the feature is off, the "turn off" button while
// it is on. Only the vibration toggle has an effect (VibratoManager reads it). Reached through
// SettingsManager::Instance; put it on an object that stays active, so its start step runs and
// the close delay is not cut short.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "flow/Singleton.h"

class SettingsManager : public Singleton<SettingsManager> {
public:
    engine::Handle<engine::Animator> panelAnimator;        ///< the panel's animator (trigger "close")
    engine::Handle<engine::GameObject> settingsButtonGO;   ///< the button that opens the panel
    engine::Handle<engine::GameObject> settingsPanelGO;    ///< the panel
    engine::Handle<engine::GameObject> vibButtonOpener;    ///< turns vibration on; shown while it is off
    engine::Handle<engine::GameObject> vibButtonCloser;    ///< turns vibration off; shown while it is on
    engine::Handle<engine::GameObject> soundButtonOpener;  ///< turns sound on; shown while it is off
    engine::Handle<engine::GameObject> soundButtonCloser;  ///< turns sound off; shown while it is on
    engine::Handle<engine::GameObject> musicButtonOpener;  ///< turns music on; shown while it is off
    engine::Handle<engine::GameObject> musicButtonCloser;  ///< turns music off; shown while it is on

    /// Shows the panel and hides the settings button.
    void SettingsOpen_Click();
    /// Plays the panel's "close" trigger; 1 s later hides the panel and shows the settings button.
    void SettingsClose_Click();
    void VibrationOpener_Click();  ///< stores "vibrationclose" = 0
    void VibrationCloser_Click();  ///< stores "vibrationclose" = 1
    void SoundOpener_Click();      ///< stores "soundclose" = 0
    void SoundCloser_Click();      ///< stores "soundclose" = 1
    void MusicOpener_Click();      ///< stores "musicclose" = 0
    void MusicCloser_Click();      ///< stores "musicclose" = 1

    /// Re-applies the stored choices to the buttons (and stores them again).
    void Start() override;

private:
    engine::Routine CloseLater();
};

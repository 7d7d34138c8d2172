#include "flow/VibratoManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/settings/Settings.h"

namespace {
constexpr int kPulseMilliseconds = 70;
constexpr int kPulseAmplitude = 170;
constexpr double kPulseGap = 0.33;  // seconds between the triple pulse's vibrations
}  // namespace

void VibratoManager::ExtraLightVibration() { OneShot(extralightVibratoActive, 35, 40); }

void VibratoManager::LightVibration() {
    if (!lightVibratoActive || engine::Settings::GetInt("vibrationclose", 0) != 0) return;
    engine::Log::Info("ligth vib");
    OneShot(lightVibratoActive, 33, 95);
}

void VibratoManager::MediumVibration() { OneShot(mediumVibratoActive, 50, 150); }

void VibratoManager::HeavyVibration() { OneShot(heavyVibratoActive, 70, 255); }

void VibratoManager::MediumMultiVibration() { StartRoutine(MultiVibration()); }

engine::Routine VibratoManager::MultiVibration() {
    for (int pulse = 0; pulse < 3; ++pulse) {
        engine::Haptics::Vibrate(kPulseMilliseconds, kPulseAmplitude, true);
        co_await engine::WaitForSeconds(kPulseGap);
    }
}

void VibratoManager::OneShot(bool& ready, int milliseconds, int amplitude) {
    if (!ready || engine::Settings::GetInt("vibrationclose", 0) != 0) return;
    engine::Haptics::Vibrate(milliseconds, amplitude, true);
    ready = false;
    // A manager that is not running cannot time the cool-down: leave the strength ready.
    if (!StartRoutine(CoolDown(ready))) ready = true;
}

engine::Routine VibratoManager::CoolDown(bool& ready) {
    co_await engine::WaitForSeconds(frequency);
    ready = true;
}

void VibratoManager::OnDisable() {
    // Hiding the manager ends its cool-down routines; none may stay cooling down for good.
    extralightVibratoActive = lightVibratoActive = mediumVibratoActive = heavyVibratoActive = true;
}

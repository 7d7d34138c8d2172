/*
 * Records each vibration request, then plays it on the one open device, if there is one.
 * OpenDevice() prefers a game controller with rumble and falls back to a plain haptic device, so
 * at most one of the two handles is set. The device and the record are shared by the whole
 * process, and recording needs no device.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct Device {
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
    // True while this code holds the SDL subsystems, so they are started once and quit once.
    bool subsystems = false;
};
Device& D() {
    static Device device;
    return device;
}
std::vector<HapticPulse>& Record() {
    static std::vector<HapticPulse> record;
    return record;
}
}  // namespace

void Haptics::Vibrate(int milliseconds, int amplitude, bool cancel) {
    if (milliseconds <= 0) return;
    HapticPulse pulse;
    pulse.milliseconds = milliseconds;
    pulse.amplitude = std::clamp(amplitude, 1, 255);
    pulse.cancel = cancel;
    // Without a current world the pulse keeps frame 0 and time 0.
    if (const World* world = World::Current()) {
        pulse.frame = world->time().frameCount;
        pulse.time = world->time().time;
    }
    // Recorded before any device is looked at, so the record is the same with or without one.
    Record().push_back(pulse);

    Device& device = D();
    const float strength = float(pulse.amplitude) / 255.0f;
    if (device.controller) {
        // A rumble call replaces the one playing, so "cancel" needs nothing more here.
        const auto motor = Uint16(pulse.amplitude * 257);
        // Multiplying by 257 stretches 1..255 over SDL's 16-bit range: 255 becomes 65535 and 1
        // becomes 257.
        SDL_GameControllerRumble(device.controller, motor, motor, Uint32(milliseconds));
    } else if (device.haptic) {
        if (cancel) SDL_HapticRumbleStop(device.haptic);
        SDL_HapticRumblePlay(device.haptic, strength, Uint32(milliseconds));
    }
}

void Haptics::Cancel() {
    Device& device = D();
    // Zero strength on both motors stops the rumble.
    if (device.controller) SDL_GameControllerRumble(device.controller, 0, 0, 0);
    if (device.haptic) SDL_HapticRumbleStop(device.haptic);
}

const std::vector<HapticPulse>& Haptics::Recorded() { return Record(); }
void Haptics::ClearRecord() { Record().clear(); }

bool Haptics::OpenDevice() {
    Device& device = D();
    // A second call keeps the device already open.
    if (device.controller || device.haptic) return true;
    if (!device.subsystems) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) return false;
        device.subsystems = true;
    }
    // Stops at the first controller that can rumble; others opened on the way are closed again.
    for (int i = 0; i < SDL_NumJoysticks() && !device.controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller))
            device.controller = controller;
        else if (controller)
            SDL_GameControllerClose(controller);
    }
    // Only the first haptic device is tried, and it is kept only if simple rumble can be set up on
    // it.
    if (!device.controller && SDL_NumHaptics() > 0) {
        SDL_Haptic* haptic = SDL_HapticOpen(0);
        if (haptic && SDL_HapticRumbleInit(haptic) == 0)
            device.haptic = haptic;
        else if (haptic)
            SDL_HapticClose(haptic);
    }
    return device.controller || device.haptic;
}

void Haptics::CloseDevice() {
    Device& device = D();
    // Devices are closed before their subsystems quit, and the cleared handles make a second call
    // harmless.
    if (device.controller) SDL_GameControllerClose(device.controller);
    if (device.haptic) SDL_HapticClose(device.haptic);
    device.controller = nullptr;
    device.haptic = nullptr;
    if (device.subsystems) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    device.subsystems = false;
}

bool Haptics::hasDevice() { return D().controller || D().haptic; }

}  // namespace engine

namespace {
// The reset clears the record only; an open device stays open.
const engine::ProcessReset kProcessReset("haptics", &engine::Haptics::ClearRecord);
}  // namespace

#pragma once
// Vibration pulses. Every pulse is recorded (tests read the record); where a game controller with
// rumble or a haptic device exists and the runner opened it, the pulse also plays on it. Nothing
// here needs a device: headless runs only record.

#include <cstdint>
#include <vector>

namespace engine {

/// One requested pulse, stamped with the simulation frame and time it was asked in.
struct HapticPulse {
    int milliseconds = 0;   ///< length of the pulse
    int amplitude = 255;    ///< strength, 1..255
    bool cancel = true;     ///< the pulse playing before was stopped first
    uint64_t frame = 0;     ///< World frame count when asked
    double time = 0.0;      ///< World time (scaled seconds) when asked
};

class Haptics {
public:
    /// Plays a pulse of `milliseconds` at `amplitude` (clamped to 1..255). With `cancel`, a pulse
    /// still playing is stopped first. Pulses of zero or negative length are ignored.
    static void Vibrate(int milliseconds, int amplitude = 255, bool cancel = true);
    /// Stops whatever plays.
    static void Cancel();

    /// Pulses asked since the last ClearRecord(), oldest first.
    static const std::vector<HapticPulse>& Recorded();
    static void ClearRecord();

    /// Looks for a rumble device through SDL (the window front end calls this; tests do not).
    /// True when one was found.
    static bool OpenDevice();
    static void CloseDevice();
    static bool hasDevice();
};

}  // namespace engine

#pragma once
// The game's haptics: four one-shot strengths, each silenced by the stored "vibrationclose"
// toggle and limited by its own cool-down of `frequency` seconds, and a triple pulse for the
// end of a level that plays whatever the toggle says. Reached through VibratoManager::Instance.

#include "engine/core/Routine.h"
#include "flow/Singleton.h"

class VibratoManager : public Singleton<VibratoManager> {
public:
    bool extralightVibratoActive = true;  ///< extra light is not cooling down
    bool lightVibratoActive = true;       ///< light is not cooling down
    bool mediumVibratoActive = true;      ///< medium is not cooling down
    bool heavyVibratoActive = true;       ///< heavy is not cooling down
    float frequency = 0.1f;               ///< cool-down of every strength, scaled seconds

    /// 35 ms at amplitude 40.
    void ExtraLightVibration();
    /// 33 ms at amplitude 95.
    void LightVibration();
    /// 50 ms at amplitude 150 (merges, shop rolls, wall hits, arriving pickups).
    void MediumVibration();
    /// 70 ms at amplitude 255.
    void HeavyVibration();
    /// Starts the triple pulse on this manager.
    void MediumMultiVibration();
    /// The triple pulse as a routine, for a caller that runs it itself: 70 ms at amplitude 170
    /// at 0, 0.33 and 0.66 s, ending 0.33 s after the third. Ignores the toggle and cool-downs.
    static engine::Routine MultiVibration();

    void OnDisable() override;

private:
    void OneShot(bool& ready, int milliseconds, int amplitude);
    engine::Routine CoolDown(bool& ready);
};

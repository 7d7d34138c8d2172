#pragma once
// The HUD's level progress bar: a slider whose value is the fraction of the level done (whole
// waves plus the share of the current wave's enemies removed), which also slides vertically
// with that fraction, and the wave markers beside it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Slider;
}
class WaveLevel;

class WaveProgressManager : public Singleton<WaveProgressManager> {
public:
    /// Height (canvas units) of the bar's rectangle.
    static constexpr int kBarHeight = 40;
    /// Sum of the bar's anchored y at progress 0 and at progress 1.
    static constexpr int kPositionSpan = 250;

    engine::Handle<engine::Slider> waveProgress;      ///< the bar
    int sliderHeightStep = 255;                       ///< bar length per wave, canvas units
    std::vector<engine::Handle<WaveLevel>> waveLevelList;  ///< one marker per wave (and one more)
    int startPos_Y_Offset = 0;                        ///< offset of the bar's start height
    int waveCount = 0;                                ///< waves the fractions are computed over
    int firstPosY = 0, lastPosY = 0;                  ///< anchored y at progress 0 and 1
    float progresValue = 0.0f;                        ///< the bar's current value
    float tempProgressValue = 0.0f;                   ///< unused

    /// One enemy of the wave left: moves the bar from k/n to (k+1)/n of the current wave, at
    /// 1.1 x `progressSpeed` per second, and slides it vertically at `progressSpeed`.
    void SetWaveProgress(float progressSpeed, int currentEnemyNo, int totalEnemyCount);
    /// Lays out m + 1 markers and the bar for a level of `chapterCount` waves.
    void WaveProgressStart(int chapterCount);
    /// Marks the current and the next wave.
    void SetWaveLevelSize();


private:
    engine::Routine ValueRoutine(float from, float to, float speed);
    engine::Routine HeightRoutine(float speed);
    WaveLevel* Marker(int index) const;
};

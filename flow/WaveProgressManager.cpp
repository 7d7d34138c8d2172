/*
 * Turns the count of removed enemies into a bar value and animates the bar's value and height
 * toward it. WaveProgressStart has to run first, since it sets waveCount and the two end heights;
 * while waveCount is 0, SetWaveProgress does nothing. Each accepted SetWaveProgress starts two
 * routines that share progresValue: ValueRoutine writes it and HeightRoutine reads it.
 * Globals::chapterLevel, counted from 0, picks the current wave for both bar and markers.
 */
#include "flow/WaveProgressManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/WaveLevel.h"

// Null for an index outside the list, so callers can ask for chapterLevel + 1 without a check of
// their own.
WaveLevel* WaveProgressManager::Marker(int index) const {
    if (index < 0 || index >= int(waveLevelList.size())) return nullptr;
    return waveLevelList[size_t(index)].Get();
}

void WaveProgressManager::SetWaveProgress(float progressSpeed, int currentEnemyNo, int totalEnemyCount) {
    // No waves or no enemies: there is no fraction to show.
    if (waveCount <= 0 || totalEnemyCount <= 0) return;
    const float w = float(waveCount);
    const float a = float(Globals::chapterLevel);
    const float n = float(totalEnemyCount);
    const float k = float(currentEnemyNo);
    const float low = std::clamp(a / w, 0.0f, 1.0f);
    const float high = std::clamp((a + 1.0f) / w, 0.0f, 1.0f);
    // Counts outside 0..n (a boss and its minions counted on top of the queue) stay within the
    // current wave's share of the bar.
    float from = std::clamp(a / w + (1.0f / w) * (k / n), low, high);
    // With 4 waves, chapterLevel 1 and 5 of 10 enemies gone, the bar moves from 0.375 to 0.4,
    // inside the wave's share of 0.25 to 0.5.
    float to = std::clamp(a / w + (1.0f / w) * ((k + 1.0f) / n), low, high);
    // The bar never runs backwards within a wave.
    if (to < progresValue && progresValue <= high) from = to = progresValue;
    StartRoutine(ValueRoutine(from, to, progressSpeed));
    StartRoutine(HeightRoutine(progressSpeed));
}

engine::Routine WaveProgressManager::ValueRoutine(float from, float to, float speed) {
    float c = 0.0f;
    while (c < 1.0f) {
        c = std::clamp(c + 1.1f * speed * world().deltaTime(), 0.0f, 1.0f);
        progresValue = from + (to - from) * c;
        if (engine::Slider* bar = waveProgress) bar->SetValue(progresValue);
        co_await engine::NextFrame{};
    }
}

engine::Routine WaveProgressManager::HeightRoutine(float speed) {
    // Only the start is fixed; the loop reads progresValue afresh each frame. The value runs 1.1
    // times faster, so at speed 1 it settles after about 0.91 s, before this slide ends at 1 s.
    const float p0 = progresValue;
    float c = 0.0f;
    while (c < 1.0f) {
        c = std::clamp(c + speed * world().deltaTime(), 0.0f, 1.0f);
        const float v = std::clamp(p0 + (progresValue - p0) * c, 0.0f, 1.0f);
        if (engine::Slider* bar = waveProgress)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&bar->transform()))
                rect->SetAnchoredPosition({0.0f, float(firstPosY) + float(lastPosY - firstPosY) * v});
        co_await engine::NextFrame{};
    }
}

void WaveProgressManager::WaveProgressStart(int chapterCount) {
    const int m = std::max(chapterCount, 0);
    waveCount = m;
    // Runs to m inclusive, so the last wave also has a next marker.
    for (int i = 0; i <= m; ++i) {
        WaveLevel* marker = Marker(i);
        if (!marker) {
            engine::Log::Warning("WaveProgressManager: no marker ", i, " for ", m, " waves");
            break;
        }
        marker->gameObject().SetActive(true);
        if (engine::Text* label = marker->lvText) label->text = std::to_string(i + 1);
        // Markers 0 and 1 get their looks from SetWaveLevelSize when the current wave is 0.
        if (i >= 2) marker->NextNextLevel();
    }
    // For 3 waves at the default step and offset: h = 765, firstPosY = 382 (integer division),
    // lastPosY = -132.
    const int h = m * sliderHeightStep;
    firstPosY = startPos_Y_Offset + h / 2;
    lastPosY = kPositionSpan - firstPosY;
    if (engine::Slider* bar = waveProgress)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&bar->transform())) {
            rect->SetSize({float(h), float(kBarHeight)});
            rect->SetAnchoredPosition({0.0f, float(firstPosY)});
        }
}

void WaveProgressManager::SetWaveLevelSize() {
    if (WaveLevel* current = Marker(Globals::chapterLevel)) current->CurrentLevel();
    if (WaveLevel* next = Marker(Globals::chapterLevel + 1)) next->CurrentNextLevel();
}

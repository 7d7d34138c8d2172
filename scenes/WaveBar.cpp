/*
 * Builds the vertical wave progress bar and its numbered markers, and connects both to the wave
 * progress manager. The bar is an ordinary horizontal slider turned upright inside a masked
 * window, with the markers as its children so that they move along with it. The manager must exist
 * already, because the spacing of the markers is read from it.
 */
#include "scenes/WaveBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/WaveLevel.h"
#include "flow/WaveProgressManager.h"
#include "scenes/MainManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

using engine::GameObject;
using glm::vec4;
using ui::At;
using ui::Fill;
using namespace ui::theme;

WaveBar BuildWaveBar(engine::World& world, engine::Transform* wavePanel, const MainManagers& managers) {
    WaveProgressManager& progress = *managers.waveProgress;
    WaveBar wave;
    // The canvas is always 1080 wide, which puts the window at the screen's right edge.
    wave.window = ui::Panel(world, "WaveBarWindow", wavePanel, At({0.5f, 0.5f}, {476.0f, -420.0f}, {72.0f, 330.0f}),
                            vec4(0.05f, 0.06f, 0.1f, 0.55f), engine::Image::RoundedRectangle, 30.0f);
    // The mask clips what lies outside the window, which lets a bar 765 long sit in a window only
    // 330 high.
    wave.window->gameObject().AddComponent<engine::Mask>();
    // Anchored 40 units above the window's bottom: the tip climbs 0..250 above it as the level runs.
    wave.bar = ui::Bar(world, "WaveProgress", &wave.window->transform(), At({0.5f, 40.0f / 330.0f}, {0.0f, 0.0f}, {765.0f, 40.0f}),
                       vec4(0.16f, 0.18f, 0.26f, 1.0f), kWarm);
    // After this turn the bar's local x axis points up, so x offsets given to its children become
    // heights on the screen.
    wave.bar->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    progress.waveProgress = wave.bar;
    for (int i = 0; i < kWaveMarkerCount; ++i) {
        // Counted from the bar's lower end: marker 0 sits on the end itself and marker 3 is three
        // steps up. The step is read once here, so changing it later does not move the markers.
        GameObject* marker = ui::Node(world, "WaveMarker" + std::to_string(i), &wave.bar->transform(),
                                      At({0.0f, 0.5f}, {float(i * progress.sliderHeightStep), 0.0f}, {58.0f, 58.0f}));
        // Undoes the bar's turn, so the numbers read upright.
        marker->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        engine::Image* next = ui::Panel(world, "Next", &marker->transform(), Fill(), vec4(0.30f, 0.33f, 0.45f, 1.0f),
                                        engine::Image::Circle);
        engine::Image* current = ui::Panel(world, "Current", &marker->transform(), Fill(), kStar, engine::Image::Circle);
        engine::Text* number = ui::Label(world, "Number", &marker->transform(), Fill(), std::to_string(i + 1), 34.0f, kInk);
        // Of the two backgrounds the current one starts visible, though the marker as a whole is
        // hidden below.
        next->gameObject().SetActive(false);
        auto* level = marker->AddComponent<WaveLevel>();
        level->parentTR = &marker->transform();
        level->current_BG = &current->gameObject();
        level->nextLV_BG = &next->gameObject();
        level->lvText = number;
        // The manager and the returned struct share the same markers in the same order, index 0
        // carrying the number 1.
        progress.waveLevelList.push_back(level);
        wave.markers.push_back(level);
        marker->SetActive(false);
    }
    return wave;
}

}  // namespace scenes

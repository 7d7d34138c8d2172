#pragma once
// The wave progress bar: a vertical bar (the slider turned a quarter) that scrolls down inside a
// masked window on the screen's right edge as the level advances, with a marker at each wave
// boundary. Built into the wave panel, so it shows only during a run. Wires the wave progress
// manager.

#include <vector>

namespace engine {
class Image;
class Slider;
class Transform;
class World;
}  // namespace engine

class WaveLevel;

namespace scenes {

struct MainManagers;

/// Wave markers beside the wave bar: enough for levels of up to this many waves, minus one.
inline constexpr int kWaveMarkerCount = 9;

struct WaveBar {
    engine::Image* window = nullptr;   ///< the masked window
    engine::Slider* bar = nullptr;
    std::vector<WaveLevel*> markers;   ///< kWaveMarkerCount of them, hidden until a level shows them
};

WaveBar BuildWaveBar(engine::World& world, engine::Transform* wavePanel, const MainManagers& managers);

}  // namespace scenes

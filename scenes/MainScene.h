#pragma once
// The main scene: managers, cameras, the level's battlefield ground, the HUD (counters, level and
// wave labels, wave progress bar, shop panel with the Battle button, short wave texts), the win,
// fail and settings panels, then the battle base.

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kMainSceneName = "MainScene";
/// Wave markers beside the wave bar: enough for levels of up to this many waves, minus one.
inline constexpr int kWaveMarkerCount = 9;

void BuildMainScene(engine::World& world);

}  // namespace scenes
